#pragma once

#include <QString>
#include <QWidget>

namespace varnok::widget_tests {

// Reads the run's scale from its arguments, before the application starts:
// "--scale=1.5" scales the window (QT_SCALE_FACTOR), "--screen-scale=2" says what the
// screen's own DPI must give. Without either the run is at 100 %.
void takeScaleArguments(int argc, char** argv);

// The scale the run must be drawn at.
double expectedScale();

// The window's scale in percent, as screenshots are named: "menu@150.png".
int scalePercent(const QWidget& window);

}  // namespace varnok::widget_tests

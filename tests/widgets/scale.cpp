/*
 * Holds the scale a run should be drawn at in one file-wide value, set while the arguments are
 * parsed and read back afterwards.
 */
#include "scale.h"

#include <QByteArray>
#include <cmath>

namespace varnok::widget_tests {

namespace {

double expected = 1.0;

}  // namespace

void takeScaleArguments(int argc, char** argv) {
    const QByteArray scale("--scale=");
    const QByteArray screenScale("--screen-scale=");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(scale)) {
            // Qt reads this variable as the application object is built; set later, it would leave
            // the window unscaled.
            qputenv("QT_SCALE_FACTOR", argument.mid(scale.size()));
            expected = argument.mid(scale.size()).toDouble();
        } else if (argument.startsWith(screenScale)) {
            expected = argument.mid(screenScale.size()).toDouble();
        }
    }
}

double expectedScale() { return expected; }

// Rounded because 1.15 * 100 lands just under 115 in binary, and a bare cast would give 114.
int scalePercent(const QWidget& window) { return static_cast<int>(std::lround(window.devicePixelRatioF() * 100)); }

}  // namespace varnok::widget_tests

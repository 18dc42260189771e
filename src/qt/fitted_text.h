#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace varnok {

// A text as a label of a fixed box can show it: whole when it fits, wrapped at spaces
// onto as many whole lines as the box is high; otherwise the lines that fit, the last
// of them cut short with "…". A box never shows part of a line.
struct FittedText {
    QString shown;
    bool whole = true;
};

FittedText fitText(const QString& text, const QFont& font, QSize box);

}  // namespace varnok

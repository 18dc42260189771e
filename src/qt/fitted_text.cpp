#include "qt/fitted_text.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace varnok {

FittedText fitText(const QString& text, const QFont& font, QSize box) {
    const QFontMetrics metrics(font);
    const int width = box.width();
    // Most texts fit on one line: that is seen without laying them out.
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width) return {text, true};
    // A box lower than one line still shows one: the designs have such labels.
    const int lines = std::max(1, box.height() / metrics.lineSpacing());

    // Laid out as a word-wrapping label lays it out.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QString kept;
    int start = 0;
    bool fits = true;
    for (int made = 0;; ++made) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (made == lines - 1) {
            // The last line the box holds: the rest of the text must fit on it.
            const QString rest = text.mid(line.textStart());
            fits = !rest.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(rest) <= width;
            start = line.textStart();
            break;
        }
        if (line.naturalTextWidth() > width) fits = false;
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (fits) return {text, true};

    // Whole lines up to the last, which holds what is left, cut short.
    kept = text.left(start);
    const QString rest = text.mid(start).simplified();
    while (kept.endsWith(QLatin1Char(' '))) kept.chop(1);
    const QString last = metrics.elidedText(rest, Qt::ElideRight, width);
    return {kept.isEmpty() ? last : kept + QLatin1Char('\n') + last, false};
}

}  // namespace varnok

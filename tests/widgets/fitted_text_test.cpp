// How a label's text is fitted to its box: whole where it fits, whole lines only, the
// last cut short with "…" where it does not.

#include "qt/fitted_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>

#include "qt/fonts.h"

namespace varnok::widget_tests {
namespace {

// Runs fitText over a table of texts and box sizes and checks what comes back. A text that fits
// returns unchanged with whole set. Any other text must come back as exactly the expected number
// of lines, ending in "…", none wider than the box. Box heights are given in units of the font's
// line spacing, so the expected line counts do not depend on the font's size.
TEST(FittedText, ShowsWholeLinesOnlyAndCutsTheLastShort) {
    const QFont font = qtfonts::dialogFont();
    const QFontMetrics metrics(font);
    const int line = metrics.lineSpacing();
    const QString hint = QStringLiteral("Подсказка: Если вы ушли в минуса, то сходите в центр - там помогут.");
    struct Case {
        const char* what;
        QString text;
        QSize box;
        bool whole;
        int lines;  // shown
    };
    // Height counts in whole lines, but never fewer than one: a box of one and a half lines shows
    // one line, and so does a box of half a line.
    const Case cases[] = {
        {"fits on one line", QStringLiteral("-123"), {40, line}, true, 1},
        {"a number wider than its box", QStringLiteral("-12345"), {30, line}, false, 1},
        {"a name in a box one line high", QStringLiteral("Александр Македонски"), {90, line + line / 2}, false, 1},
        {"a hint that fills its two lines", hint, {metrics.horizontalAdvance(hint) / 2 + 40, 2 * line}, true, 2},
        {"a hint that needs three of two", hint, {metrics.horizontalAdvance(hint) / 3, 2 * line}, false, 2},
        {"a box lower than a line shows one", QStringLiteral("-12345"), {30, line / 2}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedText fitted = fitText(c.text, font, c.box);
        EXPECT_EQ(fitted.whole, c.whole);
        const QStringList shown = fitted.shown.split(QLatin1Char('\n'));
        if (c.whole) {
            // A whole text comes back with no line breaks added, so the line count is checked only
            // for cut texts.
            EXPECT_EQ(fitted.shown, c.text);
        } else {
            EXPECT_EQ(shown.size(), c.lines) << fitted.shown.toStdString();
            // The ellipsis is a single QChar, which is why chopped(1) below removes exactly it.
            EXPECT_TRUE(fitted.shown.endsWith(QChar(0x2026))) << fitted.shown.toStdString();
            // What is kept is the start of the text, in order.
            EXPECT_TRUE(c.text.startsWith(shown.join(QLatin1Char(' ')).chopped(1).trimmed()))
                << fitted.shown.toStdString();
            for (const QString& l : shown) {
                EXPECT_LE(metrics.horizontalAdvance(l), c.box.width()) << l.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace varnok::widget_tests

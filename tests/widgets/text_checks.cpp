/*
 * Turns live widgets into the text and caption place to be judged, and a text with its font into a
 * complaint about the faces used. No state is kept between calls. An empty complaint means the
 * text passed, and the last helper folds collected lines into one message.
 */
#include "text_checks.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <set>

#include "qt/frame_box.h"

namespace varnok::widget_tests {
namespace {

QString withoutMnemonics(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

}  // namespace

QString shownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return withoutMnemonics(button->text());
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->toolTip().isEmpty() ? withoutMnemonics(frame->title()) : frame->toolTip();
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    return {};
}

QRect frameCaptionRect(const QGroupBox* frame) {
    const auto* box = qobject_cast<const FrameBox*>(frame);
    return box != nullptr ? box->captionRect() : QRect();
}

std::string wrongFace(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to keep the text on this single line; glyphs that wrapped past it would not be
    // laid out, and so not checked.
    line.setLineWidth(1 << 20);
    layout.endLayout();

    const QString family = font.family();
    std::set<QString> others;
    int missing = 0;
    int drawn = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != family) others.insert(run.rawFont().familyName());
        for (quint32 glyph : run.glyphIndexes()) {
            ++drawn;
            // Index 0 is a font's placeholder for a character it lacks.
            if (glyph == 0) ++missing;
        }
    }
    std::string wrong;
    for (const QString& other : others) wrong += (wrong.empty() ? "drawn in " : ", ") + other.toStdString();
    if (missing > 0) wrong += (wrong.empty() ? "" : "; ") + std::to_string(missing) + " glyphs missing";
    // Blank text may rightly give no glyphs, so only visible text counts here.
    if (drawn == 0 && !text.trimmed().isEmpty()) wrong += "no glyphs drawn";
    // Two faults read as "drawn in X; 2 glyphs missing instead of Y".
    if (!wrong.empty()) wrong += " instead of " + family.toStdString();
    return wrong;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    // The break comes first, so the list can follow a heading directly, and no lines give an empty
    // string.
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

}  // namespace varnok::widget_tests

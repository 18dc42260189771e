#pragma once

#include <QFont>
#include <QGroupBox>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace varnok::widget_tests {

// What a control shows as the player reads it: a label's or a text box's text, a
// button's or a frame's caption without its mnemonic escapes. A label or a frame that
// shows its text cut short with "…" holds the whole of it in its tooltip, and that is
// its text.
QString shownText(const QWidget* w);

// Where the style draws a frame's caption, in the frame's coordinates.
QRect frameCaptionRect(const QGroupBox* frame);

// Empty when every glyph of the text comes from the font's own family; otherwise
// says which other faces, or which missing glyphs, the text would be drawn with.
std::string wrongFace(const QString& text, const QFont& font);

// Lines of a failure's message, each on a line of its own, indented.
std::string joined(const std::vector<std::string>& lines);

}  // namespace varnok::widget_tests

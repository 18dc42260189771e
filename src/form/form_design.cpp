/*
 * Builds the rows of a design table: the control functions differ only in the kind they hand to
 * one shared helper, and the small functions after them build Tab orders and fonts.
 */
#include "form/form_design.h"

namespace varnok {

namespace {

// Sets just these four fields; the others keep the defaults of Control until the design changes
// them.
Control row(ControlKind kind, std::string_view name, std::string_view text, Rect at) {
    Control c;
    c.name = std::string(name);
    c.kind = kind;
    c.text = std::string(text);
    c.geometry = at;
    return c;
}

}  // namespace

Control label(std::string_view name, std::string_view text, Rect at) { return row(ControlKind::Label, name, text, at); }
Control button(std::string_view name, std::string_view text, Rect at) {
    return row(ControlKind::Button, name, text, at);
}
Control option(std::string_view name, std::string_view text, Rect at) {
    return row(ControlKind::Option, name, text, at);
}
Control textBox(std::string_view name, std::string_view text, Rect at) {
    return row(ControlKind::TextBox, name, text, at);
}
Control frame(std::string_view name, std::string_view caption, Rect at) {
    return row(ControlKind::Frame, name, caption, at);
}
// Takes no text, so the row's text is empty.
Control shape(std::string_view name, Rect at) { return row(ControlKind::Shape, name, {}, at); }

// The range constructor makes an owned string from each view, a conversion that is explicit and
// would not happen by itself.
std::vector<std::string> tabOrder(std::initializer_list<std::string_view> names) {
    return {names.begin(), names.end()};
}

FontSpec comicSans(double points, bool bold) { return {Face::ComicSans, points, bold}; }
FontSpec sansSerif(double points, bool bold) { return {Face::SansSerif, points, bold}; }

}  // namespace varnok

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/control.h"

namespace varnok {

// A screen as designed: its name, window caption, controls and keyboard order.
// Rows later in the table lie on top of earlier ones where they overlap.
struct FormDesign {
    std::string name;
    std::string caption;
    std::vector<Control> controls;
    std::vector<std::string> tabOrder;  // empty: the order of the table
};

inline Control label(std::string_view name, std::string text, Rect at) {
    Control c;
    c.name = std::string(name);
    c.kind = ControlKind::Label;
    c.text = std::move(text);
    c.geometry = at;
    return c;
}

inline Control button(std::string_view name, std::string text, Rect at) {
    Control c = label(name, std::move(text), at);
    c.kind = ControlKind::Button;
    return c;
}

inline Control option(std::string_view name, std::string text, Rect at) {
    Control c = label(name, std::move(text), at);
    c.kind = ControlKind::Option;
    return c;
}

inline Control textBox(std::string_view name, std::string text, Rect at) {
    Control c = label(name, std::move(text), at);
    c.kind = ControlKind::TextBox;
    return c;
}

inline Control frame(std::string_view name, std::string caption, Rect at) {
    Control c = label(name, std::move(caption), at);
    c.kind = ControlKind::Frame;
    return c;
}

inline Control shape(std::string_view name, Rect at) {
    Control c = label(name, "", at);
    c.kind = ControlKind::Shape;
    return c;
}

// The two faces the designs name besides the window's default one.
inline FontSpec comicSans(double points, bool bold = false) { return {"Comic Sans MS", points, bold}; }
inline FontSpec sansSerif(double points, bool bold = false) { return {"MS Sans Serif", points, bold}; }

}  // namespace varnok

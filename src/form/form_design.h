#pragma once

#include <initializer_list>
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

// The rows of a design table. Out of line, so that a table of forty rows stays small.
Control label(std::string_view name, std::string_view text, Rect at);
Control button(std::string_view name, std::string_view text, Rect at);
Control option(std::string_view name, std::string_view text, Rect at);
Control textBox(std::string_view name, std::string_view text, Rect at);
Control frame(std::string_view name, std::string_view caption, Rect at);
Control shape(std::string_view name, Rect at);

// A Tab order from the screen's named control constants.
std::vector<std::string> tabOrder(std::initializer_list<std::string_view> names);

// The two faces the designs name besides the window's default one.
FontSpec comicSans(double points, bool bold = false);
FontSpec sansSerif(double points, bool bold = false);

}  // namespace varnok

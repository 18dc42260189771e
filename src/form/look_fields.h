#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "form/control.h"

namespace varnok {

// The names the page and the driver give a face and an alignment.
std::string_view faceName(Face face);
std::string_view alignmentName(Alignment alignment);
// "#rrggbb".
std::array<char, 8> hexColour(const Rgb& rgb);

// Every field of a look, flat, under the name the page's form and the driver's replies
// give it: visit(key, value) with a value of std::string_view, double, bool or nullptr
// (a face or colour the design leaves to the front end), in one order.
template <class Visit>
void visitLook(const ControlLook& look, Visit&& visit) {
    // Bound by position: a member added to the look and missing here does not compile.
    const auto& [text, visible, enabled, geometry, checked, container, font, foreground, background, alignment,
                 maxLength, multiLine, readOnly, border] = look;
    const auto colour = [&visit](const char* key, const std::optional<Rgb>& rgb) {
        if (!rgb) {
            visit(key, nullptr);
            return;
        }
        const std::array<char, 8> hex = hexColour(*rgb);
        visit(key, std::string_view(hex.data(), hex.size() - 1));
    };
    visit("text", std::string_view(text));
    visit("visible", visible);
    visit("enabled", enabled);
    visit("left", static_cast<double>(geometry.left));
    visit("top", static_cast<double>(geometry.top));
    visit("width", static_cast<double>(geometry.width));
    visit("height", static_cast<double>(geometry.height));
    visit("checked", checked);
    visit("container", std::string_view(container));
    if (font) {
        visit("face", faceName(font->face));
        visit("points", font->points);
        visit("bold", font->bold);
    } else {
        visit("face", nullptr);
        visit("points", FontSpec{}.points);
        visit("bold", false);
    }
    colour("foreground", foreground);
    colour("background", background);
    visit("align", alignmentName(alignment));
    visit("maxLength", static_cast<double>(maxLength));
    visit("multiLine", multiLine);
    visit("readOnly", readOnly);
    visit("border", border);
}

}  // namespace varnok

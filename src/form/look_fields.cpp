/*
 * Turns faces, alignments and colours into the short texts that a look's fields carry.
 */
#include "form/look_fields.h"

#include <cstdio>

namespace varnok {

std::string_view faceName(Face face) {
    switch (face) {
    case Face::ComicSans: return "comic";
    case Face::SansSerif: return "sans";
    }
    // Reached only by a value outside the enumerators.
    return "sans";
}

std::string_view alignmentName(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left: return "left";
    case Alignment::Centre: return "centre";
    case Alignment::Right: return "right";
    }
    return "left";
}

// Eight chars hold "#", six digits and the closing NUL; red 255, green 128, blue 0 gives
// "#ff8000".
std::array<char, 8> hexColour(const Rgb& rgb) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", rgb.red & 0xFF, rgb.green & 0xFF, rgb.blue & 0xFF);
    return hex;
}

}  // namespace varnok

/*
 * Measures each character once at an em of 2048 pixels, in a memory device context that keeps the
 * font selected for the object's whole life, and caches the result as a fraction of the em. Widths
 * and drawing positions at every size are scaled from those fractions.
 */
#include "win32/glyph_advances.h"

#include <cmath>

namespace varnok::win32 {
namespace {

constexpr int kLargeEm = 2048;  // pixels: the designs' units for most faces

}  // namespace

GlyphAdvances::GlyphAdvances(const wchar_t* family, bool bold) {
    dc_ = ::CreateCompatibleDC(nullptr);
    // A negative height asks for that em height, not a cell height, so dividing by kLargeEm gives
    // ems.
    font_ = ::CreateFontW(-kLargeEm, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, family);
    before_ = ::SelectObject(dc_, font_);
}

GlyphAdvances::~GlyphAdvances() {
    ::SelectObject(dc_, before_);
    ::DeleteObject(font_);
    ::DeleteDC(dc_);
}

double GlyphAdvances::advance(wchar_t c) {
    if (auto it = ems_.find(c); it != ems_.end()) return it->second;
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, &c, 1, &size);
    const double ems = static_cast<double>(size.cx) / kLargeEm;
    ems_.emplace(c, ems);
    return ems;
}

double GlyphAdvances::width(std::wstring_view text, double em) {
    double ems = 0;
    for (const wchar_t c : text) ems += advance(c);
    return ems * em;
}

std::vector<int> GlyphAdvances::placed(std::wstring_view text, double em) {
    std::vector<int> moves(text.size() + 1, 0);
    double pen = 0;
    long drawn = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        pen += advance(text[i]) * em;
        // The pen is rounded, not each advance, so errors never pile up: three advances of 1.4
        // stand at 1.4, 2.8 and 4.2, giving moves of 1, 2 and 1.
        const long at = std::lround(pen);
        moves[i] = static_cast<int>(at - drawn);
        drawn = at;
    }
    return moves;
}

}  // namespace varnok::win32

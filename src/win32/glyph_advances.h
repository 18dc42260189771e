#pragma once

#include <windows.h>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnok::win32 {

// How far each character of a face moves the pen, as the face designs it, free of the
// whole pixels a small size rounds it to: a text measured so is as wide as the Linux
// window draws it, and fits where it fits there. Read once from the face at a large
// size, then scaled to any.
class GlyphAdvances {
public:
    // The face as CreateFontW names it, and its weight.
    GlyphAdvances(const wchar_t* family, bool bold);
    ~GlyphAdvances();
    GlyphAdvances(const GlyphAdvances&) = delete;
    GlyphAdvances& operator=(const GlyphAdvances&) = delete;

    // The text's width at an em of `em` pixels.
    double width(std::wstring_view text, double em);
    // Where to draw each character: how far each moves the pen, in whole pixels that
    // add up to the text's width rounded.
    std::vector<int> placed(std::wstring_view text, double em);

private:
    double advance(wchar_t c);  // in ems

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ before_ = nullptr;
    std::unordered_map<wchar_t, double> ems_;
};

}  // namespace varnok::win32

#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace varnok::win32 {

// A text as a label of a fixed box can show it: whole when it fits, wrapped at spaces
// onto as many whole lines as the box is high; otherwise the lines that fit, the last
// of them cut short with "…". A box never shows part of a line. `widthOf` measures a
// text in pixels, `lineSpacing` is the face's; the lines are given broken with "\n"
// where they are to break.
struct FittedText {
    std::wstring shown;
    bool whole = true;
};

using MeasureText = std::function<double(std::wstring_view)>;

FittedText fitText(const MeasureText& widthOf, int lineSpacing, const std::wstring& text, SIZE box);

}  // namespace varnok::win32

#pragma once

#include <windows.h>

#include <string>

namespace varnok::win32 {

// A text as a label of a fixed box can show it: whole when it fits, wrapped at spaces
// onto as many whole lines as the box is high; otherwise the lines that fit, the last
// of them cut short with "…". A box never shows part of a line. Measured in the face
// selected into `dc`; the lines are given broken with "\n" where they are to break.
struct FittedText {
    std::wstring shown;
    bool whole = true;
};

FittedText fitText(HDC dc, const std::wstring& text, SIZE box);

}  // namespace varnok::win32

#pragma once

#include <string>
#include <string_view>

namespace varnok::win32 {

// The game's texts are UTF-8; every Win32 call takes them as UTF-16.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace varnok::win32

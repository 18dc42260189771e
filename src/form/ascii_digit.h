#pragma once

namespace varnok {

// '0' to '9' and nothing else: std::isdigit follows the locale and wants an unsigned
// char, and every number the game reads or writes is in plain ASCII digits.
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace varnok

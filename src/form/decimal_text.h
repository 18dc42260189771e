#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// The two conversions between a double and its decimal text that the game's readers
// and writers build on, the same bytes on every edition.

// The number a whole text holds in the plain form "-1.5e-3": an optional "-", digits
// with an optional decimal point (".5" and "5." too) and an optional exponent. No
// blanks, "+", "inf", "nan" or hexadecimal; nothing beyond a double's range, nor a
// text with a digit other than 0 that reads as zero. A "-0" stays negative.
std::optional<double> readDecimal(std::string_view text);

// A finite number with a fraction in the fewest decimals that read back as the same
// double, nearest to it of those, never with an exponent: "0.1", "-2.5", "0.0000001".
std::string writeFraction(double value);

}  // namespace varnok

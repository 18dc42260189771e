#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Every number of the game lives as text in a control. These two functions are the
// only conversions between the two.

// The number a text holds: optional blanks around an optional sign, digits with an
// optional decimal point (a comma is taken as one too) and an optional exponent.
// Anything else, the empty text included, holds no number.
std::optional<double> parseNumber(std::string_view text);

// A number as the game writes it: whole numbers as plain digits with a leading "-"
// when negative (never an exponent, a decimal point or a group separator); a number
// with a fraction, which the game's own arithmetic never makes, in the fewest
// digits that read back the same.
std::string formatNumber(double value);

}  // namespace varnok

#pragma once

#include <optional>
#include <string_view>

namespace varnok {

// The double nearest to a decimal text in the plain form readDecimal takes ("-1.5e-3":
// an optional "-", digits with an optional point, an optional exponent), ties to the
// even one, worked out exactly with whole numbers of any size: what from_chars gives,
// in a fraction of its code. Absent for a text not in that form, and for one whose
// nearest double is infinite, or zero while a digit other than 0 is in it. A "-0"
// stays negative.
std::optional<double> nearestDouble(std::string_view text);

}  // namespace varnok

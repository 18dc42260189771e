#pragma once

namespace varnok::testing {

// The number to queue so that a draw floor(r * n) + base gives `wanted`: the middle
// of its interval, clear of rounding at either edge.
constexpr double drawFor(int wanted, int n, int base) { return (wanted - base + 0.5) / n; }

}  // namespace varnok::testing

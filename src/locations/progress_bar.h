#pragma once

namespace varnok {

// A click-to-fill bar: each click lengthens it by one step; once it reaches the
// threshold it pays out once and empties within the same click, so a full bar is
// never shown. Widths are single-precision twips, as the shapes hold them.
namespace progress {

inline constexpr float kStep = 20;
inline constexpr float kThreshold = 1700;

}  // namespace progress

struct ProgressStep {
    float width;  // what the bar shows after the click
    bool pays;
};

ProgressStep lengthen(float width);

}  // namespace varnok

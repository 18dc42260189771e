#pragma once

#include <string_view>

#include "form/form_design.h"

namespace varnok::arena {

inline constexpr std::string_view kChallengeFrame = "Frame2";

// The Arena "Арена" as designed, in its location frame.
FormDesign design();

}  // namespace varnok::arena

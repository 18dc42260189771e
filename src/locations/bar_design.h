#pragma once

#include <string_view>

#include "form/form_design.h"

namespace varnok::bar {

// The Bar's controls that its rules name.
inline constexpr std::string_view kHealButton = "Command3";
inline constexpr std::string_view kHealPrice = "Label2";
inline constexpr std::string_view kHealCost = "Label13";
inline constexpr std::string_view kMoneyWarning = "Label10";
inline constexpr std::string_view kChallengeFrame = "Frame2";

// The Bar "Бар" as designed, in its location frame.
FormDesign design();

}  // namespace varnok::bar

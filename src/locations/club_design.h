#pragma once

#include <string_view>

#include "form/form_design.h"

namespace varnok::club {

// The Club's controls that its rules name.
inline constexpr std::string_view kGameRules = "Label2";
inline constexpr std::string_view kDrawn = "Label10";
inline constexpr std::string_view kGuess = "Text1";
inline constexpr std::string_view kGuessButton = "Command3";
inline constexpr std::string_view kChallengeFrame = "Frame2";

// The Club "Клуб" as designed, in its location frame.
FormDesign design();

}  // namespace varnok::club

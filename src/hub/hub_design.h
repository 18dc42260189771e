#pragma once

#include <string_view>

#include "form/form_design.h"

namespace varnok::hub {

// The hub's controls that its rules name.
inline constexpr std::string_view kStrengthPlus = "Command1";
inline constexpr std::string_view kStaminaPlus = "Command2";
inline constexpr std::string_view kExitButton = "Command3";
inline constexpr std::string_view kBarButton = "Command4";
inline constexpr std::string_view kCentreButton = "Command5";
inline constexpr std::string_view kSaveButton = "Command6";
inline constexpr std::string_view kLoadButton = "Command7";
inline constexpr std::string_view kSlotPanel = "Frame2";
inline constexpr std::string_view kSlotButtons[] = {"Command8", "Command9"};
inline constexpr std::string_view kAboutButton = "Command10";
inline constexpr std::string_view kArenaButton = "Command11";
inline constexpr std::string_view kClubButton = "Command12";

// The main menu as designed; its stat labels hold the fresh fighter's sheet.
FormDesign design();

}  // namespace varnok::hub

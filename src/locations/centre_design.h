#pragma once

#include <string_view>

#include "form/form_design.h"

namespace varnok::centre {

// The Centre's controls that its rules name.
inline constexpr std::string_view kRestoreButton = "Command4";
inline constexpr std::string_view kWorkFrame = "Frame2";
inline constexpr std::string_view kWorkButton = "Command2";
inline constexpr std::string_view kWorkOutline = "Shape1";
inline constexpr std::string_view kWorkBar = "Shape2";
inline constexpr std::string_view kTrainingFrame = "Frame3";
inline constexpr std::string_view kTrainingButton = "Command3";
inline constexpr std::string_view kTrainingOutline = "Shape4";
inline constexpr std::string_view kTrainingBar = "Shape3";

// The Centre "Центр" as designed, in its location frame.
FormDesign design();

}  // namespace varnok::centre

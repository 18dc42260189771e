#pragma once

#include <string_view>

namespace varnok::screens {

// One name per screen: the one it is created by and the name of its form.
inline constexpr std::string_view kHub = "menu";
inline constexpr std::string_view kCentre = "Centre";
inline constexpr std::string_view kBar = "Bar";
inline constexpr std::string_view kClub = "Klub";
inline constexpr std::string_view kArena = "Arena";
inline constexpr std::string_view kFight = "Fight";

}  // namespace varnok::screens

#pragma once

#include <array>
#include <string_view>

#include "character/character_sheet.h"
#include "form/form_design.h"

namespace varnok::fight {

// The controls the fight's rules name.
inline constexpr std::string_view kPlayerName = "plname";
inline constexpr std::string_view kEnemyStrike = "Label1";  // the opponent's zone, hidden
inline constexpr std::string_view kEnemyGuard = "Label2";   // the opponent's pair, hidden
inline constexpr std::string_view kEnemyTitle = "enname";
inline constexpr std::string_view kPlayerHealth = "plheals";
inline constexpr std::string_view kPlayerMaxHealth = "plhea2";
inline constexpr std::string_view kPlayerStrength = "plstr";
inline constexpr std::string_view kEnemyHealth = "enheals";
inline constexpr std::string_view kEnemyMaxHealth = "enhea2";
inline constexpr std::string_view kEnemyStrength = "enstr";
inline constexpr std::string_view kReward = "exp";
inline constexpr std::string_view kStrikeFrame = "Frame1";
inline constexpr std::string_view kGuardFrame = "Frame2";
// Zone or pair 1 to 4, in that order.
inline constexpr std::array<std::string_view, 4> kStrikeOptions = {"Option1", "Option2", "Option3", "Option4"};
inline constexpr std::array<std::string_view, 4> kGuardOptions = {"Option5", "Option6", "Option7", "Option8"};
inline constexpr std::string_view kOkButton = "Command1";
inline constexpr std::string_view kFee = "vznos";
inline constexpr std::string_view kPrize = "towin";
inline constexpr std::string_view kMenuButton = "Command2";
inline constexpr std::string_view kPlayerIndex = "plind";
inline constexpr std::string_view kEnemyIndex = "enind";
inline constexpr std::string_view kPlayerStory = "plstory";
inline constexpr std::string_view kStrengthInjury = "strmin";
inline constexpr std::string_view kPlayerNarrated = "pl";
inline constexpr std::string_view kStaminaInjury = "hea2min";
inline constexpr std::string_view kEnemyStory = "enstory";
inline constexpr std::string_view kEnemyNarrated = "en";

// The player's side of the fight as a view of the sheet: what the load copies.
inline constexpr SheetBinding kPlayerSheet = {
    .name = kPlayerName, .strength = kPlayerStrength, .maxHealth = kPlayerMaxHealth, .health = kPlayerHealth};

// The fight screen "Схватка" as designed.
FormDesign design();

}  // namespace varnok::fight

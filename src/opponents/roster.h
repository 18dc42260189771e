#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace varnok {

// One opponent of the fixed roster: the button that challenges them, on which
// location, and what the fight is played for.
struct OpponentEntry {
    std::string_view location;  // the screen that holds the button
    std::string_view button;
    std::string_view name;  // written here only: the button's caption is made from it
    int health;             // health at the start, which is also the maximum
    int strength;
    int fee;                            // the entry fee, taken on either outcome
    int prize;                          // the prize
    int experience;                     // experience won
    std::optional<int> strengthInjury;  // the Arena's injuries on a defeat; not written elsewhere
    std::optional<int> staminaInjury;
    std::optional<int> charge;  // the Club's: money the panel must show, taken at once
};

// All 22 opponents, in the order of their locations and buttons.
std::span<const OpponentEntry> roster();

}  // namespace varnok

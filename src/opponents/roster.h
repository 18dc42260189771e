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
    std::string_view enname;  // written here only: the button's caption is made from it
    int enheals;              // health at the start, which is also the maximum
    int enstr;
    int vznos;                  // the entry fee, taken on either outcome
    int towin;                  // the prize
    int exp;                    // experience won
    std::optional<int> strmin;  // the Arena's injuries on a defeat; not written elsewhere
    std::optional<int> hea2min;
    std::optional<int> charge;  // the Club's: money the panel must show, taken at once
};

// All 22 opponents, in the order of their locations and buttons.
std::span<const OpponentEntry> roster();

}  // namespace varnok

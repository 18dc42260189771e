#pragma once

#include <optional>
#include <string>

#include "form/form.h"

namespace varnok {

// What a challenge hands to the fight screen. A field left empty is not written: its
// label keeps the design's "0".
struct FightSetup {
    std::string name;
    int health = 0;
    int strength = 0;
    int fee = 0;
    int prize = 0;
    int experience = 0;
    std::optional<int> strengthInjury;
    std::optional<int> staminaInjury;
};

// Writes the set-up into the fight screen's labels, as decimal text, in the order the
// challenge gives them: the name twice, the health as current and maximum, and on.
void writeFightSetup(Form& screen, const FightSetup& setup);

}  // namespace varnok

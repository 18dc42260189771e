#pragma once

#include <optional>
#include <string>

#include "form/form.h"

namespace varnok {

// What a challenge hands to the fight screen. A field left empty is not written: its
// label keeps the design's "0".
struct FightSetup {
    std::string enname;
    int enheals = 0;
    int enstr = 0;
    int vznos = 0;
    int towin = 0;
    int exp = 0;
    std::optional<int> strmin;
    std::optional<int> hea2min;
};

// Writes the set-up into the fight screen's labels, as decimal text, in the order the
// challenge gives them: the name twice, the health as current and maximum, and on.
void writeFightSetup(Form& screen, const FightSetup& setup);

}  // namespace varnok

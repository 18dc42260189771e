#pragma once

#include "character/character_sheet.h"
#include "form/form.h"
#include "form/random_source.h"

namespace varnok {

// After the strikes are told: for each fighter at health 0 or below, in this order
// the player then the opponent, draws the death line's index, ends the fight ("OK"
// disabled, "МЕНЮ" shown) and settles the result straight into the hub's sheet.
// Both checks always run, so when both fall the fee is taken once by each.
void settleFalls(Form& fight, CharacterSheet& hubSheet, RandomSource& random);

}  // namespace varnok

#pragma once

#include "character/character_sheet.h"

namespace varnok {

// The hub's two "+" buttons: each spends one unspent point, or does nothing when
// there is none.
void spendOnStrength(CharacterSheet& sheet);
void spendOnStamina(CharacterSheet& sheet);

}  // namespace varnok

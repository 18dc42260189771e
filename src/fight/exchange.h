#pragma once

#include "form/form.h"
#include "form/random_source.h"

namespace varnok {

// The hit table: whether a strike to a zone (1 head, 2 belly, 3 waist, 4 legs) lands
// against a guard pair (1 head and belly, 2 belly and waist, 3 waist and legs, 4 head
// and legs). A pair stops exactly the two zones it names.
bool strikeLands(int zone, int pair);

// Resolves both strikes of one exchange on the fight screen's labels: draws the
// opponent's zone and pair, lands what the table lets through and draws the two
// narration indices, in this order: Label1, Label2, plind, plind again if the player's
// strike landed, enind, enind again if the opponent's landed.
void resolveStrikes(Form& fight, RandomSource& random);

}  // namespace varnok

/*
 * Turns an admitted challenge into a prepared fight, asking the venue for whatever depends on the
 * location.
 */
#include "opponents/challenge.h"

#include "fight/fight_setup.h"
#include "form/screen.h"
#include "form/screen_names.h"

namespace varnok {

void challenge(const OpponentEntry& entry, ChallengeVenue& venue, Navigator& navigator) {
    if (!venue.admits(entry)) return;
    Screen& fight = navigator.show(screens::kFight);
    writeFightSetup(fight.form(), FightSetup{venue.captionOf(entry.button), entry.health, entry.strength, entry.fee,
                                             entry.prize, entry.experience, entry.strengthInjury, entry.staminaInjury});
    // Tests presence, not value: an entry without a charge leaves the money alone here.
    if (entry.charge) venue.takeCharge(*entry.charge);
    // Closing comes last, after the final use of venue.
    navigator.close(entry.location);
}

}  // namespace varnok

/*
 * Loads an opponent and the stakes into the fight screen's labels, where the fight later reads
 * them.
 */
#include "fight/fight_setup.h"

#include "character/form_numbers.h"
#include "fight/fight_design.h"

namespace varnok {

void writeFightSetup(Form& screen, const FightSetup& setup) {
    using namespace fight;
    const auto write = [&](std::string_view label, int value) { writeNumber(screen, label, value); };
    screen.setText(kEnemyTitle, setup.name);
    screen.setText(kEnemyNarrated, setup.name);
    write(kEnemyHealth, setup.health);
    // Same value as the current health, so the opponent starts unhurt.
    write(kEnemyMaxHealth, setup.health);
    write(kEnemyStrength, setup.strength);
    write(kFee, setup.fee);
    write(kPrize, setup.prize);
    write(kReward, setup.experience);
    // Tests presence, not value: an injury of 0 is still written.
    if (setup.strengthInjury) write(kStrengthInjury, *setup.strengthInjury);
    if (setup.staminaInjury) write(kStaminaInjury, *setup.staminaInjury);
}

}  // namespace varnok

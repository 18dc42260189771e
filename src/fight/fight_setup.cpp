#include "fight/fight_setup.h"

#include "character/form_numbers.h"
#include "fight/fight_design.h"

namespace varnok {

void writeFightSetup(Form& screen, const FightSetup& setup) {
    using namespace fight;
    const auto write = [&](std::string_view label, int value) { writeNumber(screen, label, value); };
    screen.setText(kEnemyTitle, setup.enname);
    screen.setText(kEnemyNarrated, setup.enname);
    write(kEnemyHealth, setup.enheals);
    write(kEnemyMaxHealth, setup.enheals);
    write(kEnemyStrength, setup.enstr);
    write(kFee, setup.vznos);
    write(kPrize, setup.towin);
    write(kReward, setup.exp);
    if (setup.strmin) write(kStrengthInjury, *setup.strmin);
    if (setup.hea2min) write(kStaminaInjury, *setup.hea2min);
}

}  // namespace varnok

#include "fight/settlement.h"

#include <cmath>

#include "character/form_numbers.h"
#include "fight/fight_design.h"
#include "fight/narration.h"

namespace varnok {
namespace {

using namespace fight;

void endFight(Form& screen) {
    screen.control(kOkButton).enabled = false;
    screen.show(kMenuButton);
}

// A fallen player keeps no negative health.
void settleHealth(const Form& screen, CharacterSheet& hub) {
    hub.setText(SheetField::Heals, screen.text(kPlayerHealth));
    if (readNumber(screen, kPlayerHealth) < 0) hub.setNumber(SheetField::Heals, 0);
}

void lowerByInjury(CharacterSheet& hub, SheetField field, double injury) {
    hub.setNumber(field, std::floor(hub.number(field)) - std::floor(injury));
}

}  // namespace

void settleFalls(Form& screen, CharacterSheet& hub, RandomSource& random) {
    if (readNumber(screen, kPlayerHealth) <= 0) {
        writeNumber(screen, kPlayerIndex, draw(random, kLinesPerOutcome, kFirstDeathLine));
        endFight(screen);
        settleHealth(screen, hub);
        hub.setNumber(SheetField::Money, hub.number(SheetField::Money) - readNumber(screen, kFee));
        lowerByInjury(hub, SheetField::Str, readNumber(screen, kStrengthInjury));
        lowerByInjury(hub, SheetField::Hea1, readNumber(screen, kStaminaInjury));
        lowerByInjury(hub, SheetField::Hea2, readNumber(screen, kStaminaInjury));
    }
    if (readNumber(screen, kEnemyHealth) <= 0) {
        writeNumber(screen, kEnemyIndex, draw(random, kLinesPerOutcome, kFirstDeathLine));
        endFight(screen);
        hub.setNumber(SheetField::Exp,
                      std::floor(hub.number(SheetField::Exp)) + std::floor(readNumber(screen, kReward)));
        settleHealth(screen, hub);
        hub.setNumber(SheetField::Money,
                      hub.number(SheetField::Money) - readNumber(screen, kFee) + readNumber(screen, kPrize));
        hub.setNumber(SheetField::Kill, hub.number(SheetField::Kill) + 1);
    }
}

}  // namespace varnok

/*
 * Ends the fight when a fighter's health label has reached 0 or below and carries the outcome from
 * the fight's labels into the hub's sheet. Losing costs the fee and the injuries; winning brings
 * experience, the prize less the fee, and a kill. While both fighters stand, nothing is written.
 */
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
void settleHealth(const Form& screen, CharacterSheet& hubSheet) {
    hubSheet.setText(SheetField::Health, screen.text(kPlayerHealth));
    // Tested on the label, so -3 is stored as 0 while 0 or more keeps the copied text.
    if (readNumber(screen, kPlayerHealth) < 0) hubSheet.setNumber(SheetField::Health, 0);
}

void lowerByInjury(CharacterSheet& hubSheet, SheetField field, double injury) {
    // Both sides are floored before subtracting: 12.7 less an injury of 1.5 gives 12 - 1 = 11, not
    // 11.2.
    hubSheet.setNumber(field, std::floor(hubSheet.number(field)) - std::floor(injury));
}

}  // namespace

void settleFalls(Form& screen, CharacterSheet& hubSheet, RandomSource& random) {
    if (readNumber(screen, kPlayerHealth) <= 0) {
        // Replaces the strike's index with one from 26 to 30, which tellFalls() then turns into
        // the death line.
        writeNumber(screen, kPlayerIndex, draw(random, kLinesPerOutcome, kFirstDeathLine));
        endFight(screen);
        settleHealth(screen, hubSheet);
        hubSheet.setNumber(SheetField::Money, hubSheet.number(SheetField::Money) - readNumber(screen, kFee));
        lowerByInjury(hubSheet, SheetField::Strength, readNumber(screen, kStrengthInjury));
        lowerByInjury(hubSheet, SheetField::Stamina, readNumber(screen, kStaminaInjury));
        lowerByInjury(hubSheet, SheetField::MaxHealth, readNumber(screen, kStaminaInjury));
    }
    if (readNumber(screen, kEnemyHealth) <= 0) {
        writeNumber(screen, kEnemyIndex, draw(random, kLinesPerOutcome, kFirstDeathLine));
        endFight(screen);
        hubSheet.setNumber(SheetField::Experience, std::floor(hubSheet.number(SheetField::Experience)) +
                                                       std::floor(readNumber(screen, kReward)));
        settleHealth(screen, hubSheet);
        hubSheet.setNumber(SheetField::Money,
                           hubSheet.number(SheetField::Money) - readNumber(screen, kFee) + readNumber(screen, kPrize));
        hubSheet.setNumber(SheetField::Kills, hubSheet.number(SheetField::Kills) + 1);
    }
}

}  // namespace varnok

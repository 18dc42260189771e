/*
 * Trades one point of experience for one point of an attribute, changing nothing when there is no
 * experience above zero to spend.
 */
#include "character/experience_points.h"

namespace varnok {

void spendOnStrength(CharacterSheet& sheet) {
    if (!(sheet.number(SheetField::Experience) > 0)) return;
    sheet.setNumber(SheetField::Strength, sheet.number(SheetField::Strength) + 1);
    sheet.setNumber(SheetField::Experience, sheet.number(SheetField::Experience) - 1);
}

void spendOnStamina(CharacterSheet& sheet) {
    if (!(sheet.number(SheetField::Experience) > 0)) return;
    sheet.setNumber(SheetField::Stamina, sheet.number(SheetField::Stamina) + 1);
    // Maximum health rises with stamina, so 5 and 20 become 6 and 21; current health stays as it
    // is.
    sheet.setNumber(SheetField::MaxHealth, sheet.number(SheetField::MaxHealth) + 1);
    sheet.setNumber(SheetField::Experience, sheet.number(SheetField::Experience) - 1);
}

}  // namespace varnok

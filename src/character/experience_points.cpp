#include "character/experience_points.h"

namespace varnok {

void spendOnStrength(CharacterSheet& sheet) {
    if (!(sheet.number(SheetField::Exp) > 0)) return;
    sheet.setNumber(SheetField::Str, sheet.number(SheetField::Str) + 1);
    sheet.setNumber(SheetField::Exp, sheet.number(SheetField::Exp) - 1);
}

void spendOnStamina(CharacterSheet& sheet) {
    if (!(sheet.number(SheetField::Exp) > 0)) return;
    sheet.setNumber(SheetField::Hea1, sheet.number(SheetField::Hea1) + 1);
    sheet.setNumber(SheetField::Hea2, sheet.number(SheetField::Hea2) + 1);
    sheet.setNumber(SheetField::Exp, sheet.number(SheetField::Exp) - 1);
}

}  // namespace varnok

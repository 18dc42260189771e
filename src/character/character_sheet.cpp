#include "character/character_sheet.h"

#include "character/number_text.h"

namespace varnok {

const SheetFieldInfo& fieldInfo(SheetField field) { return kSheetFields[static_cast<std::size_t>(field)]; }

const std::string& CharacterSheet::text(SheetField field) const { return hub_.text(fieldInfo(field).control); }

void CharacterSheet::setText(SheetField field, std::string text) {
    hub_.setText(fieldInfo(field).control, std::move(text));
}

double CharacterSheet::number(SheetField field) const { return parseNumber(text(field)).value_or(0.0); }

void CharacterSheet::setNumber(SheetField field, double value) { setText(field, formatNumber(value)); }

}  // namespace varnok

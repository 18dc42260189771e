/*
 * Turns a field into the name of the control that shows it, then reads or writes that control's
 * text on the form. Every access to a sheet's field goes through control(), which looks the name
 * up in the binding, so texts and numbers share one check and one storage.
 */
#include "character/character_sheet.h"

#include <iterator>
#include <stdexcept>

#include "character/form_numbers.h"

namespace varnok {

const SheetFieldInfo& fieldInfo(SheetField field) { return kSheetFields[static_cast<std::size_t>(field)]; }

std::string_view SheetBinding::operator[](SheetField field) const {
    // In the order of SheetField.
    static constexpr std::string_view SheetBinding::*kMembers[] = {
        &SheetBinding::name,   &SheetBinding::strength,   &SheetBinding::stamina, &SheetBinding::maxHealth,
        &SheetBinding::health, &SheetBinding::experience, &SheetBinding::kills,   &SheetBinding::money,
    };
    // Catches a wrong count only, not a swapped pair: the order must be kept by hand, as the
    // enum's value is the index.
    static_assert(std::size(kMembers) == kSheetFields.size());
    return this->*kMembers[static_cast<std::size_t>(field)];
}

std::string_view CharacterSheet::control(SheetField field) const {
    const std::string_view name = binding_[field];
    // An empty name never reaches the form.
    if (name.empty()) {
        throw std::logic_error(form_.name() + " does not show the field " + std::string(fieldInfo(field).key));
    }
    return name;
}

const std::string& CharacterSheet::text(SheetField field) const { return form_.text(control(field)); }

void CharacterSheet::setText(SheetField field, std::string text) { form_.setText(control(field), std::move(text)); }

double CharacterSheet::number(SheetField field) const { return readNumber(form_, control(field)); }

void CharacterSheet::setNumber(SheetField field, double value) { writeNumber(form_, control(field), value); }

void copyFields(const CharacterSheet& from, CharacterSheet& to, std::initializer_list<SheetField> fields) {
    // A field either screen lacks throws here, with the fields before it already copied.
    for (SheetField field : fields) to.setText(field, from.text(field));
}

}  // namespace varnok

/*
 * Copies a character sheet to and from one store section, walking the same field table both ways
 * so that the keys match.
 */
#include "character/save_slots.h"

namespace varnok {

std::string storedName(const SettingsStore& store, std::string_view section) {
    return store.read(section, fieldInfo(SheetField::Name).key, kNoSave);
}

StoreOutcome saveSheet(const CharacterSheet& sheet, SettingsStore& store, std::string_view section) {
    StoreEntries entries;
    for (const SheetFieldInfo& info : kSheetFields) {
        entries.emplace_back(std::string(info.key), sheet.text(info.field));
    }
    // One call carries all the fields, so the store takes or refuses the sheet whole.
    return store.write(section, entries);
}

void loadSheet(CharacterSheet& sheet, const SettingsStore& store, std::string_view section) {
    for (const SheetFieldInfo& info : kSheetFields) {
        sheet.setText(info.field, store.read(section, info.key, ""));
    }
}

}  // namespace varnok

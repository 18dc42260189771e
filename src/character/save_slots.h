#pragma once

#include <string>
#include <string_view>

#include "character/character_sheet.h"
#include "form/settings_store.h"

namespace varnok {

inline constexpr std::string_view kSlotSections[] = {"save1", "save2"};

// What a slot button shows for a slot without a name, and a name that makes a slot
// count as empty.
inline constexpr std::string_view kNoSave = "-none-";

// The name stored in a slot, or "-none-" when it has none.
std::string storedName(const SettingsStore& store, std::string_view section);

// Writes the whole sheet into the slot. Unless Done, the store could not keep it and the
// slot holds what it held before.
StoreOutcome saveSheet(const CharacterSheet& sheet, SettingsStore& store, std::string_view section);

// Reads every field of the slot into the sheet, verbatim; an absent key gives an
// empty field.
void loadSheet(CharacterSheet& sheet, const SettingsStore& store, std::string_view section);

}  // namespace varnok

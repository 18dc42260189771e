#include "web/saves_check.h"

#include <algorithm>

#include "character/character_sheet.h"
#include "character/save_slots.h"
#include "form/utf8.h"
#include "store/store_text.h"

namespace varnok {

SavesCheck checkSaves(std::string_view bytes) {
    using Refusal = SavesCheck::Refusal;
    if (bytes.empty()) return {Refusal::Empty};
    if (bytes.size() > kMaxStoreBytes) return {Refusal::TooLarge};
    // No INI text holds a control character but tab and line ends; a binary file does.
    const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
    });
    if (binary) return {Refusal::NotText};
    // The game writes UTF-8 only; another encoding's letters would read as other text.
    if (!utf8::valid(bytes)) return {Refusal::NotUtf8};
    const StoreText text(bytes);
    int read = 0;
    int loadable = 0;
    for (const std::string_view section : kSlotSections) {
        const bool any = std::any_of(kSheetFields.begin(), kSheetFields.end(), [&](const SheetFieldInfo& info) {
            return text.read(section, info.key).has_value();
        });
        if (!any) continue;
        ++read;
        const auto name = text.read(section, fieldInfo(SheetField::Name).key);
        if (name && *name != kNoSave) ++loadable;
    }
    // A slot's header in a text that reads no slot: a save, damaged past reading.
    const bool headed = bytes.find("[save") != std::string_view::npos;
    if (read == 0) return {text.damaged() && headed ? Refusal::Damaged : Refusal::NoSlots};
    return {Refusal::None, loadable};
}

const char* refusalName(SavesCheck::Refusal refusal) {
    switch (refusal) {
    case SavesCheck::Refusal::None: return "";
    case SavesCheck::Refusal::Empty: return "empty";
    case SavesCheck::Refusal::TooLarge: return "toolarge";
    case SavesCheck::Refusal::NotText: return "nottext";
    case SavesCheck::Refusal::NotUtf8: return "notutf8";
    case SavesCheck::Refusal::Damaged: return "damaged";
    case SavesCheck::Refusal::NoSlots: return "noslots";
    }
    return "";
}

}  // namespace varnok

#include "hub/slot_panel.h"

#include "character/save_slots.h"
#include "hub/hub_design.h"

namespace varnok {
namespace {

using hub::kSlotButtons;
constexpr std::string_view kPanel = hub::kSlotPanel;
constexpr const char* kSaveCaption = "Сохранить";
constexpr const char* kLoadCaption = "Загрузить";

constexpr const char* kSaveFailed =
    "Не удалось сохранить игру: файл сохранений недоступен для записи. "
    "Ваш боец остаётся в игре, но в слот он не записан.";

}  // namespace

SlotPanel::SlotPanel(Form& hub, CharacterSheet& sheet, Services services)
    : hub_(hub), sheet_(sheet), services_(services) {}

void SlotPanel::open(Mode mode) {
    hub_.show(kPanel);
    hub_.setText(kPanel, mode == Mode::Save ? kSaveCaption : kLoadCaption);
    // Another running game may have saved since the panel was last opened.
    const bool readable = services_.store.refresh();
    for (std::size_t slot = 0; slot < 2; ++slot) {
        hub_.setText(kSlotButtons[slot], storedName(services_.store, kSlotSections[slot]));
    }
    if (!readable) services_.messages.show(kStoreUnreadableMessage);
}

void SlotPanel::choose(std::size_t slot) {
    const std::string_view section = kSlotSections[slot];
    const std::string& mode = hub_.text(kPanel);
    if (mode == kSaveCaption) {
        if (saveSheet(sheet_, services_.store, section)) {
            hub_.hide(kPanel);
        } else {
            // The panel stays open so the player can try again.
            services_.messages.show(kSaveFailed);
        }
    } else if (mode == kLoadCaption && hub_.text(kSlotButtons[slot]) != kNoSave) {
        loadSheet(sheet_, services_.store, section);
        hub_.hide(kPanel);
    }
}

}  // namespace varnok

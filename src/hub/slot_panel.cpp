/*
 * Runs the two-slot panel through which the player saves or loads the fighter. Opening it sets the
 * caption, rereads the store and names the slots; choosing a slot then reads the caption back to
 * decide whether to save or load. The panel closes once a save succeeds or a load has been carried
 * out, and otherwise stays open.
 */
#include "hub/slot_panel.h"

#include <string>

#include "character/save_slots.h"
#include "hub/hub_design.h"

namespace varnok {
namespace {

using hub::kSlotButtons;
constexpr std::string_view kPanel = hub::kSlotPanel;
// These two captions double as the stored mode, so they must differ, and under any other caption a
// chosen slot does nothing.
constexpr const char* kSaveCaption = "Сохранить";
constexpr const char* kLoadCaption = "Загрузить";

// What failed, why, and what became of the fighter: one message for each cause, told
// in the store's own words where it has them.
std::string saveFailed(const SettingsStore& store, StoreOutcome cause) {
    std::string_view why;
    // Done does not arrive here, since choose calls this only after a failed save; it merely
    // shares the last case.
    switch (cause) {
    case StoreOutcome::LockHeld: why = "файл сохранений сейчас записывает другая запущенная игра"; break;
    case StoreOutcome::LockUnusable:
        why = "файл блокировки Varnok.conf.lock рядом с файлом сохранений недоступен";
        break;
    case StoreOutcome::Unreadable: why = "файл сохранений не читается, и игра его не тронет"; break;
    case StoreOutcome::TooLarge: why = "файл сохранений стал бы больше, чем игра может прочитать (1 МиБ)"; break;
    case StoreOutcome::NoSpace: why = "на диске нет места или превышен предельный размер файла"; break;
    case StoreOutcome::NotWritable:
    case StoreOutcome::Done: why = "файл сохранений недоступен для записи"; break;
    }
    if (const auto own = store.ownCause(cause)) why = *own;
    return std::string("Не удалось сохранить игру: ")
        .append(why)
        .append(". Ваш боец остаётся в игре, но в слот он не записан.");
}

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
    // Told last, when the panel and its slots are already filled in behind the message.
    if (!readable) {
        services_.messages.show(std::string(services_.store.ownUnreadableMessage().value_or(kStoreUnreadableMessage)));
    }
}

// `slot` must be 0 or 1, as it indexes the arrays unchecked.
void SlotPanel::choose(std::size_t slot) {
    const std::string_view section = kSlotSections[slot];
    const std::string& mode = hub_.text(kPanel);
    if (mode == kSaveCaption) {
        const StoreOutcome saved = saveSheet(sheet_, services_.store, section);
        if (saved == StoreOutcome::Done) {
            hub_.hide(kPanel);
        } else {
            // The panel stays open so the player can try again.
            services_.messages.show(saveFailed(services_.store, saved));
        }
    } else if (mode == kLoadCaption && hub_.text(kSlotButtons[slot]) != kNoSave) {
        // Reached only if the button names a save; one captioned kNoSave is ignored and the panel
        // stays open for another choice.
        loadSheet(sheet_, services_.store, section);
        hub_.hide(kPanel);
    }
}

}  // namespace varnok

#pragma once

#include <cstddef>

#include "character/character_sheet.h"
#include "form/form.h"
#include "form/services.h"

namespace varnok {

// What the player is told of a save file the game will not read, unless the store has
// words of its own for it.
inline constexpr const char* kStoreUnreadableMessage =
    "Не удалось прочитать файл сохранений: это не обычный файл или он недоступен для чтения. "
    "Слоты показаны пустыми, а сам файл игра не тронет.";

// The hub's save and load panel, Frame2 with one button per slot. Its caption is its
// mode; the slot buttons show the names stored when it was last opened.
class SlotPanel {
public:
    enum class Mode { Save, Load };

    SlotPanel(Form& hub, CharacterSheet& sheet, Services services);

    void open(Mode mode);
    void choose(std::size_t slot);

private:
    Form& hub_;
    CharacterSheet& sheet_;
    Services services_;
};

}  // namespace varnok

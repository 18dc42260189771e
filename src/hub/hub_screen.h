#pragma once

#include "character/character_sheet.h"
#include "form/navigator.h"
#include "form/screen.h"
#include "form/services.h"
#include "hub/slot_panel.h"

namespace varnok {

// The main menu: owns the one lasting character sheet for the whole run.
class HubScreen final : public Screen {
public:
    HubScreen(Navigator& navigator, Services services);

    CharacterSheet& sheet() { return sheet_; }
    const CharacterSheet& sheet() const { return sheet_; }

private:
    void openLocation(std::string_view location);
    void enterArena();
    void enterClub();

    Navigator& navigator_;
    Services services_;
    CharacterSheet sheet_;
    SlotPanel slots_;
};

}  // namespace varnok

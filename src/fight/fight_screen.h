#pragma once

#include "character/character_sheet.h"
#include "form/navigator.h"
#include "form/random_source.h"
#include "form/screen.h"

namespace varnok {

// What the fight reaches: the hub's sheet, the switcher and the one random source.
struct FightContext {
    CharacterSheet& hubSheet;
    Navigator& navigator;
    RandomSource& random;
};

// "Схватка": one fight, played exchange by exchange with "OK" until a fighter falls;
// then "МЕНЮ" leads back to the hub. The fight keeps its values in its labels and
// writes the sheet only when it is settled.
class FightScreen final : public Screen {
public:
    explicit FightScreen(FightContext context);

    void load() override;

private:
    void exchange();

    FightContext context_;
    CharacterSheet player_;
};

}  // namespace varnok

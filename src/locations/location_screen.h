#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "character/character_sheet.h"
#include "form/form_design.h"
#include "form/navigator.h"
#include "form/screen.h"
#include "form/services.h"
#include "locations/location_design.h"
#include "opponents/challenge.h"

namespace varnok {

// What every location reaches: the hub's sheet, the switcher and the platform.
struct LocationContext {
    CharacterSheet& hubSheet;
    Navigator& navigator;
    Services services;
};

// A location's frame: the window, the stat panel Frame1 holding a copy of the sheet,
// and "Меню", as location::design() lays them out. It is also the venue of the
// challenges made from its buttons.
class LocationScreen : public Screen, public ChallengeVenue {
public:
    LocationScreen(FormDesign design, LocationContext context);

    // Copies the hub's sheet into the panel, then runs the screen's own steps.
    void load() final;

    // A challenge goes ahead unless the location says otherwise.
    bool admits(const OpponentEntry& entry) const override;
    void takeCharge(double charge) override;
    const std::string& captionOf(std::string_view button) const override;

protected:
    virtual void beforeCopy() {}
    virtual void afterCopy() {}

    // The write-back rule: the value read from the panel...
    double panelNumber(SheetField field) const;
    // ...and the new value written into the panel, then its text copied to the hub.
    void writeBack(SheetField field, double value);

    // Binds each roster entry of this location to the Click of its button.
    void bindChallenges();

    LocationContext& context() { return context_; }
    CharacterSheet& panel() { return panel_; }
    const CharacterSheet& panel() const { return panel_; }

private:
    LocationContext context_;
    CharacterSheet panel_;
};

}  // namespace varnok

#pragma once

#include <string>
#include <vector>

#include "character/character_sheet.h"
#include "form/navigator.h"
#include "form/screen.h"
#include "form/services.h"

namespace varnok {

// What every location reaches: the hub's sheet, the switcher and the platform.
struct LocationContext {
    CharacterSheet& hub;
    Navigator& navigator;
    Services services;
};

// The text under the stat panel that the Bar and the Club share.
inline constexpr const char* kFightFeesExplained =
    "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные "
    "деньги и опыт.";

// A location's frame: the window, the stat panel Frame1 holding a copy of the sheet,
// and "Меню". Each location adds its own controls after the frame's.
class LocationScreen : public Screen {
public:
    LocationScreen(std::string name, std::string caption, std::vector<Control> own,
                   LocationContext context);

    // Copies the hub's sheet into the panel, then runs the screen's own steps.
    void load() final;

protected:
    virtual void beforeCopy() {}
    virtual void afterCopy() {}

    // The write-back rule: the value read from the panel...
    double panelNumber(SheetField field) const;
    // ...and the new value written into the panel, then its text copied to the hub.
    void writeBack(SheetField field, double value);

    LocationContext& context() { return context_; }

private:
    LocationContext context_;
};

// The panel's control that shows a field: the caption of Frame1 for the name,
// otherwise the label named after the field.
std::string_view panelControl(SheetField field);

}  // namespace varnok

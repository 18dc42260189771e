#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "character/character_sheet.h"
#include "form/navigator.h"
#include "form/screen.h"
#include "form/services.h"
#include "opponents/challenge.h"

namespace varnok {

// What every location reaches: the hub's sheet, the switcher and the platform.
struct LocationContext {
    CharacterSheet& hub;
    Navigator& navigator;
    Services services;
};

namespace location {

// The frame's controls, the same on every location.
inline constexpr std::string_view kPanel = "Frame1";
inline constexpr std::string_view kMenuButton = "Command1";
inline constexpr std::string_view kExplanation = "Label1";

// The panel shows the sheet: the name as the caption of Frame1, every other field in
// the label named after it.
inline constexpr SheetBinding kPanelSheet = {.name = kPanel,
                                             .str = "str",
                                             .hea1 = "hea1",
                                             .hea2 = "hea2",
                                             .heals = "heals",
                                             .exp = "exp",
                                             .kill = "kill",
                                             .money = "money"};

// The text under the stat panel that the Bar and the Club share.
inline constexpr const char* kFightFeesExplained =
    "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные "
    "деньги и опыт.";

}  // namespace location

// A location's frame: the window, the stat panel Frame1 holding a copy of the sheet,
// and "Меню". Each location adds its own controls after the frame's. It is also the
// venue of the challenges made from its buttons.
class LocationScreen : public Screen, public ChallengeVenue {
public:
    LocationScreen(std::string_view name, std::string caption, std::vector<Control> own, LocationContext context);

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

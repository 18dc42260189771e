/*
 * Keeps a location's panel in step with the hub's sheet. load() fills the panel between the two
 * hooks; later reads through panelNumber() see the panel, and writeBack() changes both sheets.
 * Challenge buttons hand this object to challenge() as the venue, which calls back for admission,
 * caption and charge.
 */
#include "locations/location_screen.h"

#include <utility>

#include "form/screen_names.h"
#include "opponents/roster.h"

namespace varnok {

// panel_ can be built on form() because the Screen base is constructed before the members.
LocationScreen::LocationScreen(FormDesign design, LocationContext context)
    : Screen(std::move(design)), context_(context), panel_(form(), location::kPanelSheet) {
    form().onClick(location::kMenuButton, [this] {
        context_.navigator.show(screens::kHub);
        context_.navigator.close(form().name());
    });
}

void LocationScreen::load() {
    beforeCopy();
    copyFields(context_.hubSheet, panel_,
               {SheetField::Name, SheetField::Strength, SheetField::Stamina, SheetField::MaxHealth,
                SheetField::Experience, SheetField::Health, SheetField::Money, SheetField::Kills});
    afterCopy();
}

bool LocationScreen::admits(const OpponentEntry&) const { return true; }

void LocationScreen::takeCharge(double charge) {
    writeBack(SheetField::Money, panelNumber(SheetField::Money) - charge);
}

const std::string& LocationScreen::captionOf(std::string_view button) const { return form().text(button); }

double LocationScreen::panelNumber(SheetField field) const { return panel_.number(field); }

void LocationScreen::writeBack(SheetField field, double value) {
    panel_.setNumber(field, value);
    context_.hubSheet.setText(field, panel_.text(field));
}

void LocationScreen::bindChallenges() {
    for (const OpponentEntry& entry : roster()) {
        if (entry.location != form().name()) continue;
        // The captured reference outlives the loop: it names an element of the roster's static
        // array, not a loop copy.
        form().onClick(entry.button, [this, &entry] { challenge(entry, *this, context_.navigator); });
    }
}

}  // namespace varnok

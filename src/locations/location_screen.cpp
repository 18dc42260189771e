#include "locations/location_screen.h"

#include "form/form_design.h"
#include "form/screen_names.h"
#include "opponents/roster.h"

namespace varnok {
namespace {

using location::kPanel;

std::vector<Control> frameControls() {
    return {
        frame(kPanel, "Frame1", {120, 120, 4095, 1335}).withFont(comicSans(11.25, true)).spoken("Боец: {}"),
        label("Label3", "Сила:", {120, 360, 495, 255}).in(kPanel),
        label("str", "0", {1440, 360, 375, 255}).in(kPanel).spoken("{Label3}: {}"),
        label("Label4", "Выносливость:", {120, 600, 1215, 255}).in(kPanel),
        label("hea1", "0", {1440, 600, 495, 255}).in(kPanel).spoken("{Label4}: {}"),
        label("Label5", "Очки опыта:", {120, 960, 975, 255}).in(kPanel),
        label("exp", "0", {1320, 960, 375, 255}).in(kPanel).withFont(sansSerif(8.25, true)).spoken("{Label5}: {}"),
        label("Label8", "Здоровье:", {1920, 360, 855, 255}).in(kPanel),
        label("heals", "0", {2880, 360, 375, 255}).in(kPanel).spoken("{Label8}: {}"),
        label("Label7", "/", {3240, 360, 135, 255}).in(kPanel),
        label("hea2", "0", {3480, 360, 375, 255}).in(kPanel).spoken("{Label8}: {heals} {Label7} {}"),
        label("Label6", "Деньги:", {1920, 600, 735, 255}).in(kPanel),
        label("money", "0", {2640, 600, 495, 255}).in(kPanel).spoken("{Label6}: {}"),
        label("Label9", "Количество убийств:", {1920, 960, 1695, 255}).in(kPanel),
        label("kill", "0", {3600, 960, 375, 255}).in(kPanel).spoken("{Label9}: {}"),
        button(location::kMenuButton, "Меню", {5040, 360, 1095, 375}),
    };
}

FormDesign locationDesign(std::string_view name, std::string caption, std::vector<Control> own) {
    std::vector<Control> controls = frameControls();
    for (Control& c : own) controls.push_back(std::move(c));
    return {std::string(name), std::move(caption), std::move(controls), {}};
}

}  // namespace

LocationScreen::LocationScreen(std::string_view name, std::string caption, std::vector<Control> own,
                               LocationContext context)
    : Screen(locationDesign(name, std::move(caption), std::move(own))),
      context_(context),
      panel_(form(), location::kPanelSheet) {
    form().onClick(location::kMenuButton, [this] {
        context_.navigator.show(screens::kHub);
        context_.navigator.close(form().name());
    });
}

void LocationScreen::load() {
    beforeCopy();
    copyFields(context_.hub, panel_,
               {SheetField::Name, SheetField::Str, SheetField::Hea1, SheetField::Hea2, SheetField::Exp,
                SheetField::Heals, SheetField::Money, SheetField::Kill});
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
    context_.hub.setText(field, panel_.text(field));
}

void LocationScreen::bindChallenges() {
    for (const OpponentEntry& entry : roster()) {
        if (entry.location != form().name()) continue;
        form().onClick(entry.button, [this, &entry] { challenge(entry, *this, context_.navigator); });
    }
}

}  // namespace varnok

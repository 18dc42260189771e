#include "locations/location_screen.h"

#include "character/number_text.h"
#include "form/form_design.h"

namespace varnok {
namespace {

// Copied in this order when a location opens.
constexpr SheetField kPanelCopyOrder[] = {SheetField::Str,  SheetField::Hea1,  SheetField::Hea2,
                                          SheetField::Exp,  SheetField::Heals, SheetField::Money,
                                          SheetField::Kill};

std::vector<Control> frameControls() {
    return {
        frame("Frame1", "Frame1", {120, 120, 4095, 1335}).withFont(comicSans(11.25, true)),
        label("Label3", "Сила:", {120, 360, 495, 255}).in("Frame1"),
        label("str", "0", {1440, 360, 375, 255}).in("Frame1"),
        label("Label4", "Выносливость:", {120, 600, 1215, 255}).in("Frame1"),
        label("hea1", "0", {1440, 600, 495, 255}).in("Frame1"),
        label("Label5", "Очки опыта:", {120, 960, 975, 255}).in("Frame1"),
        label("exp", "0", {1320, 960, 375, 255}).in("Frame1").withFont(sansSerif(8.25, true)),
        label("Label8", "Здоровье:", {1920, 360, 855, 255}).in("Frame1"),
        label("heals", "0", {2880, 360, 375, 255}).in("Frame1"),
        label("Label7", "/", {3240, 360, 135, 255}).in("Frame1"),
        label("hea2", "0", {3480, 360, 375, 255}).in("Frame1"),
        label("Label6", "Деньги:", {1920, 600, 735, 255}).in("Frame1"),
        label("money", "0", {2640, 600, 495, 255}).in("Frame1"),
        label("Label9", "Количество убийств:", {1920, 960, 1695, 255}).in("Frame1"),
        label("kill", "0", {3600, 960, 375, 255}).in("Frame1"),
        button("Command1", "Меню", {5040, 360, 1095, 375}),
    };
}

FormDesign locationDesign(std::string name, std::string caption, std::vector<Control> own) {
    std::vector<Control> controls = frameControls();
    for (Control& c : own) controls.push_back(std::move(c));
    return {std::move(name), std::move(caption), std::move(controls), {}};
}

}  // namespace

std::string_view panelControl(SheetField field) {
    return field == SheetField::Name ? "Frame1" : fieldInfo(field).control;
}

LocationScreen::LocationScreen(std::string name, std::string caption, std::vector<Control> own,
                               LocationContext context)
    : Screen(locationDesign(name, std::move(caption), std::move(own))), context_(context) {
    form().onClick("Command1", [this, name] {
        context_.navigator.showHub();
        context_.navigator.close(name);
    });
}

void LocationScreen::load() {
    beforeCopy();
    form().setText(panelControl(SheetField::Name), context_.hub.text(SheetField::Name));
    for (SheetField field : kPanelCopyOrder) {
        form().setText(panelControl(field), context_.hub.text(field));
    }
    afterCopy();
}

double LocationScreen::panelNumber(SheetField field) const {
    return parseNumber(form().text(panelControl(field))).value_or(0.0);
}

void LocationScreen::writeBack(SheetField field, double value) {
    form().setText(panelControl(field), formatNumber(value));
    context_.hub.setText(field, form().text(panelControl(field)));
}

}  // namespace varnok

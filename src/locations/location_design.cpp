/*
 * Builds the control list a location starts from: the shared stat panel and menu button, then the
 * caller's rows. The value labels begin at "0" and are filled later through kPanelSheet, which
 * finds them by name, so a label such as "str" can't be renamed here alone. Challenge buttons take
 * their captions from the roster, and a design row gives just the button's name and place.
 */
#include "locations/location_design.h"

#include "form/form.h"
#include "opponents/roster.h"

namespace varnok::location {

FormDesign design(std::string_view name, std::string caption, std::vector<Control> own) {
    std::vector<Control> controls = {
        frame(kPanel, "Frame1", {120, 120, 4095, 1335}).withFont(comicSans(11.25, true)).spoken("Боец: {}"),
        label("Label3", "Сила:", {120, 360, 495, 255}).in(kPanel),
        label("str", "0", {1440, 360, 375, 255}).in(kPanel).spoken("{Label3}: {}"),
        label("Label4", "Выносливость:", {120, 600, 1215, 255}).in(kPanel),
        label("hea1", "0", {1440, 600, 495, 255}).in(kPanel).spoken("{Label4}: {}"),
        label("Label5", "Очки опыта:", {120, 960, 975, 255}).in(kPanel),
        label("exp", "0", {1320, 960, 375, 255}).in(kPanel).withFont(sansSerif(8.25, true)).spoken("{Label5}: {}"),
        label("Label8", "Здоровье:", {1920, 360, 855, 255}).in(kPanel),
        label("heals", "0", {2880, 360, 375, 255}).in(kPanel).spoken("{Label8}: {}"),
        label("Label7", "/", {3240, 360, 135, 255}).in(kPanel).spoken("{Label8}: {heals} {}"),
        label("hea2", "0", {3480, 360, 375, 255}).in(kPanel).spoken("{Label8}: {heals} {Label7} {}"),
        label("Label6", "Деньги:", {1920, 600, 735, 255}).in(kPanel),
        label("money", "0", {2640, 600, 495, 255}).in(kPanel).spoken("{Label6}: {}"),
        label("Label9", "Количество убийств:", {1920, 960, 1695, 255}).in(kPanel),
        label("kill", "0", {3600, 960, 375, 255}).in(kPanel).spoken("{Label9}: {}"),
        button(kMenuButton, "Меню", {5040, 360, 1095, 375}),
    };
    // own is a by-value parameter, so moving out of its rows leaves a caller's vector intact.
    for (Control& c : own) controls.push_back(std::move(c));
    return {std::string(name), std::move(caption), std::move(controls), {}};
}

Control challengeButton(std::string_view locationName, std::string_view buttonName, Rect at) {
    for (const OpponentEntry& entry : roster()) {
        // Both keys are needed because button names repeat: "Command2" is Вилли Грабс at the Bar
        // but Хельдук at the Club.
        if (entry.location == locationName && entry.button == buttonName) {
            return button(buttonName, entry.name, at);
        }
    }
    // A mistyped button name ends the building of the design here, instead of giving a button with
    // no opponent.
    throw DesignError("the roster has no opponent for " + std::string(buttonName));
}

}  // namespace varnok::location

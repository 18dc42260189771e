#include "locations/centre_screen.h"

#include "form/form_design.h"
#include "form/screen_names.h"
#include "locations/progress_bar.h"

namespace varnok {
namespace {

using namespace centre;

constexpr double kRestoreBelow = 10;
constexpr const char* kRestored = "10";
constexpr double kWage = 10;
constexpr double kStrengthGain = 1;
constexpr Rgb kBarBlue = {0, 0, 255};
constexpr float kBarStart = 15;

// An outline and the fill that grows inside it: same left, top and height.
Control barOutline(std::string_view name, float width, std::string_view frameName) {
    return shape(name, {240, 1560, width, 255}).in(frameName);
}
Control barFill(std::string_view name, std::string_view frameName) {
    return shape(name, {240, 1560, kBarStart, 255}).in(frameName).onBackground(kBarBlue);
}

std::vector<Control> ownControls() {
    return {
        label(location::kExplanation, "На центре можно: работать, качаться.", {600, 1560, 3015, 255}),
        button(kRestoreButton, "Восстановить выносливость", {4680, 1680, 1455, 615}).hidden(),
        frame(kWorkFrame, "Работать", {360, 2640, 2175, 2415}),
        label("Label2", "Зарплата: 10$", {480, 360, 1215, 255}).in(kWorkFrame),
        button(kWorkButton, "Работать", {480, 840, 1215, 375}).in(kWorkFrame),
        barOutline(kWorkOutline, 1700, kWorkFrame),
        barFill(kWorkBar, kWorkFrame),
        frame(kTrainingFrame, "Качаться", {3840, 2640, 2175, 2415}),
        label("Label10", "Результат: Сила + 1", {360, 360, 1575, 255}).in(kTrainingFrame),
        button(kTrainingButton, "Качаться", {480, 840, 1215, 375}).in(kTrainingFrame),
        // A little narrower than the work bar's, though both pay at the same width.
        barOutline(kTrainingOutline, 1695, kTrainingFrame),
        barFill(kTrainingBar, kTrainingFrame),
    };
}

}  // namespace

CentreScreen::CentreScreen(LocationContext context)
    : LocationScreen(screens::kCentre, "Центр", ownControls(), context) {
    form().onClick(kWorkButton, [this] { advance(kWorkBar, SheetField::Money, kWage); });
    form().onClick(kTrainingButton, [this] { advance(kTrainingBar, SheetField::Str, kStrengthGain); });
    form().onClick(kRestoreButton, [this] { restoreStamina(); });
}

// Decided once per visit, from the stamina the Centre opened with.
void CentreScreen::afterCopy() {
    if (context().hub.number(SheetField::Hea1) < kRestoreBelow) form().show(kRestoreButton);
}

void CentreScreen::advance(std::string_view bar, SheetField field, double gain) {
    float& width = form().control(bar).geometry.width;
    const BarClick click = lengthen(width);
    width = click.width;
    if (click.pays) writeBack(field, panelNumber(field) + gain);
}

// Fixed values: the same text goes to the hub and the panel. Current health stays.
void CentreScreen::restoreStamina() {
    for (CharacterSheet* sheet : {&context().hub, &panel()}) {
        sheet->setText(SheetField::Hea1, kRestored);
        sheet->setText(SheetField::Hea2, kRestored);
    }
    form().hide(kRestoreButton);
}

}  // namespace varnok

#include "locations/centre_screen.h"

#include "locations/progress_bar.h"

namespace varnok {
namespace {

using namespace centre;

constexpr double kRestoreBelow = 10;
constexpr const char* kRestored = "10";
constexpr double kWage = 10;
constexpr double kStrengthGain = 1;

}  // namespace

CentreScreen::CentreScreen(LocationContext context) : LocationScreen(centre::design(), context) {
    form().onClick(kWorkButton, [this] { advance(kWorkBar, SheetField::Money, kWage); });
    form().onClick(kTrainingButton, [this] { advance(kTrainingBar, SheetField::Strength, kStrengthGain); });
    form().onClick(kRestoreButton, [this] { restoreStamina(); });
}

// Decided once per visit, from the stamina the Centre opened with.
void CentreScreen::afterCopy() {
    if (context().hubSheet.number(SheetField::Stamina) < kRestoreBelow) form().show(kRestoreButton);
}

void CentreScreen::advance(std::string_view bar, SheetField field, double gain) {
    float& width = form().control(bar).geometry.width;
    const ProgressStep click = lengthen(width);
    width = click.width;
    if (click.pays) writeBack(field, panelNumber(field) + gain);
}

// Fixed values: the same text goes to the hub and the panel. Current health stays.
void CentreScreen::restoreStamina() {
    for (CharacterSheet* sheet : {&context().hubSheet, &panel()}) {
        sheet->setText(SheetField::Stamina, kRestored);
        sheet->setText(SheetField::MaxHealth, kRestored);
    }
    form().hide(kRestoreButton);
}

}  // namespace varnok

#include "locations/bar_screen.h"

#include "character/number_text.h"

namespace varnok {
namespace {

using namespace bar;

constexpr double kWarnBelow = 10;
constexpr double kPricePerPoint = 2;

}  // namespace

BarScreen::BarScreen(LocationContext context) : LocationScreen(bar::design(), context) {
    form().onClick(kHealButton, [this] { heal(); });
    bindChallenges();
}

// Decided once per visit, from the money the Bar opened with.
bool BarScreen::admits(const OpponentEntry&) const { return !form().control(kMoneyWarning).visible; }

void BarScreen::afterCopy() {
    if (panelNumber(SheetField::Money) < kWarnBelow) form().show(kMoneyWarning);
    form().setText(kHealCost, formatNumber(healingCost()));
}

double BarScreen::healingCost() const {
    return kPricePerPoint * (panelNumber(SheetField::MaxHealth) - panelNumber(SheetField::Health));
}

// All or nothing; a negative cost, from health above its maximum, pays the player.
void BarScreen::heal() {
    const double cost = healingCost();
    if (cost > panelNumber(SheetField::Money)) return;
    panel().setNumber(SheetField::Money, panelNumber(SheetField::Money) - cost);
    panel().setText(SheetField::Health, panel().text(SheetField::MaxHealth));
    context().hubSheet.setText(SheetField::Money, panel().text(SheetField::Money));
    context().hubSheet.setText(SheetField::Health, panel().text(SheetField::Health));
    form().setText(kHealCost, "0");
}

}  // namespace varnok

#include "locations/bar_screen.h"

#include "character/number_text.h"
#include "form/form_design.h"
#include "form/screen_names.h"

namespace varnok {
namespace {

using namespace bar;

constexpr double kWarnBelow = 10;
constexpr double kPricePerPoint = 2;

std::vector<Control> ownControls() {
    return {
        label(location::kExplanation, location::kFightFeesExplained, {240, 1560, 6375, 495}),
        button(kHealButton, "Набухаться", {480, 2040, 1695, 375}),
        label(kHealPrice,
              "- полностью излечиваются раны. 1ед здоровья = 2$. Стоимость лечения:", {2280, 2025, 4215, 495}),
        // Lies on the end of the price's second line, so the cost ends its sentence.
        label(kHealCost, "Label13", {3840, 2225, 975, 255}).seeThrough(),
        label(kMoneyWarning,
              "У вас нехватает деняг для того чтобы внести взнос - 10$. Подзаработай и приходи. "
              "Советую сходить на Центр.",
              {600, 2640, 4575, 495})
            .hidden(),
        frame(kChallengeFrame, "Вызвать на бой", {360, 3480, 6015, 1695}),
        // The columns, top to bottom; some buttons belong to the frame, the others to
        // the window, lying on top of the frame.
        button("Command2", "Вилли Грабс", {120, 240, 1575, 375}).in(kChallengeFrame),
        button("Command4", "Вен Шо", {480, 4200, 1575, 375}),
        button("Command5", "Зарун", {480, 4680, 1575, 375}),
        button("Command6", "Брогг", {2520, 3720, 1575, 375}),
        button("Command7", "Жорбан", {2160, 720, 1575, 375}).in(kChallengeFrame),
        button("Command8", "Ирма Шельт", {2520, 4680, 1575, 375}),
        button("Command9", "Бруск", {4200, 240, 1575, 375}).in(kChallengeFrame),
        button("Command10", "Гуржан", {4200, 720, 1575, 375}).in(kChallengeFrame),
        button("Command11", "Дромс", {4200, 1200, 1575, 375}).in(kChallengeFrame),
        // Fixed captions: the fight uses the roster's numbers.
        label("Label11", "Взнос: 10$", {840, 5200, 975, 255}),
        label("Label16", "Взнос: 10$", {2880, 5205, 975, 255}),
        label("Label17", "Взнос: 10$", {5160, 5200, 975, 255}),
        label("Label12", "Выйгрыш: 25$", {720, 5440, 1215, 255}),
        label("Label18", "Выйгрыш: 50$", {2760, 5445, 1215, 255}),
        label("Label19", "Выйгрыш: 80$", {5040, 5440, 1215, 255}),
    };
}

}  // namespace

BarScreen::BarScreen(LocationContext context) : LocationScreen(screens::kBar, "Бар", ownControls(), context) {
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
    return kPricePerPoint * (panelNumber(SheetField::Hea2) - panelNumber(SheetField::Heals));
}

// All or nothing; a negative cost, from health above its maximum, pays the player.
void BarScreen::heal() {
    const double cost = healingCost();
    if (cost > panelNumber(SheetField::Money)) return;
    panel().setNumber(SheetField::Money, panelNumber(SheetField::Money) - cost);
    panel().setText(SheetField::Heals, panel().text(SheetField::Hea2));
    context().hub.setText(SheetField::Money, panel().text(SheetField::Money));
    context().hub.setText(SheetField::Heals, panel().text(SheetField::Heals));
    form().setText(kHealCost, "0");
}

}  // namespace varnok

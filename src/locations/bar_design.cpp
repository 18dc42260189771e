#include "locations/bar_design.h"

#include "form/screen_names.h"
#include "locations/location_design.h"

namespace varnok::bar {

using location::challengeButton;
using screens::kBar;

FormDesign design() {
    return location::design(
        kBar, "Бар",
        {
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
            challengeButton(kBar, "Command2", {120, 240, 1575, 375}).in(kChallengeFrame),
            challengeButton(kBar, "Command4", {480, 4200, 1575, 375}),
            challengeButton(kBar, "Command5", {480, 4680, 1575, 375}),
            challengeButton(kBar, "Command6", {2520, 3720, 1575, 375}),
            challengeButton(kBar, "Command7", {2160, 720, 1575, 375}).in(kChallengeFrame),
            challengeButton(kBar, "Command8", {2520, 4680, 1575, 375}),
            challengeButton(kBar, "Command9", {4200, 240, 1575, 375}).in(kChallengeFrame),
            challengeButton(kBar, "Command10", {4200, 720, 1575, 375}).in(kChallengeFrame),
            challengeButton(kBar, "Command11", {4200, 1200, 1575, 375}).in(kChallengeFrame),
            // Fixed captions: the fight uses the roster's numbers.
            label("Label11", "Взнос: 10$", {840, 5200, 975, 255}),
            label("Label16", "Взнос: 10$", {2880, 5205, 975, 255}),
            label("Label17", "Взнос: 10$", {5160, 5200, 975, 255}),
            label("Label12", "Выйгрыш: 25$", {720, 5440, 1215, 255}),
            label("Label18", "Выйгрыш: 50$", {2760, 5445, 1215, 255}),
            label("Label19", "Выйгрыш: 80$", {5040, 5440, 1215, 255}),
        });
}

}  // namespace varnok::bar

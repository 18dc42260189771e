#include "locations/club_design.h"

#include "form/screen_names.h"
#include "locations/location_design.h"

namespace varnok::club {

using location::challengeButton;
using screens::kClub;

namespace {

constexpr Rgb kGreen = {0, 255, 0};

}  // namespace

FormDesign design() {
    const FontSpec comic = comicSans(11.25, true);
    return location::design(
        kClub, "Клуб",
        {
            label(location::kExplanation, location::kFightFeesExplained, {240, 1560, 6375, 495}),
            // The game, in the lower right corner, top to bottom.
            label(kGameRules, "Угадай число от 1 до 100 и получи 100$ !!!", {4560, 3480, 1935, 495}),
            label(kDrawn, "0", {5280, 4080, 615, 375})
                .aligned(Alignment::Centre)
                .onBackground(kGreen)
                .withFont(comic)
                .spoken("Выпавшее число: {}"),
            textBox(kGuess, "0", {5280, 4560, 615, 405})
                .aligned(Alignment::Centre)
                .limitedTo(3)
                .withFont(comic)
                .spoken("Ваше число от 1 до 100"),
            button(kGuessButton, "Угадать (1$)", {5040, 5160, 1215, 375}),
            frame(kChallengeFrame, "Вызвать на бой", {360, 3480, 3975, 1695}),
            // The columns, top to bottom; some buttons belong to the frame, the others to
            // the window, lying on top of the frame.
            challengeButton(kClub, "Command2", {120, 240, 1575, 375}).in(kChallengeFrame),
            challengeButton(kClub, "Command4", {480, 4200, 1575, 375}),
            challengeButton(kClub, "Command5", {480, 4680, 1575, 375}),
            challengeButton(kClub, "Command6", {2520, 3720, 1575, 375}),
            challengeButton(kClub, "Command7", {2160, 720, 1575, 375}).in(kChallengeFrame),
            challengeButton(kClub, "Command8", {2520, 4680, 1575, 375}),
            // Fixed captions: the fight uses the roster's numbers.
            label("Label11", "Взнос: 50$", {840, 5200, 975, 255}),
            label("Label12", "Выйгрыш: 250$", {720, 5440, 1215, 255}),
            label("Label16", "Взнос: 90$", {2880, 5205, 975, 255}),
            label("Label18", "Выйгрыш: 300$", {2760, 5445, 1215, 255}),
        });
}

}  // namespace varnok::club

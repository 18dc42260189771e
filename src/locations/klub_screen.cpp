#include "locations/klub_screen.h"

#include "character/number_text.h"
#include "form/form_design.h"
#include "form/random_source.h"
#include "form/screen_names.h"

namespace varnok {
namespace {

using namespace klub;

constexpr double kStake = 1;
constexpr double kJackpot = 100;
constexpr int kNumbers = 100;
constexpr int kLowest = 1;
constexpr Rgb kGreen = {0, 255, 0};

std::vector<Control> ownControls() {
    const FontSpec comic = comicSans(11.25, true);
    return {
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
        button("Command2", "Хельдук", {120, 240, 1575, 375}).in(kChallengeFrame),
        button("Command4", "Крамол", {480, 4200, 1575, 375}),
        button("Command5", "Юн Ша", {480, 4680, 1575, 375}),
        button("Command6", "Ву Тэн", {2520, 3720, 1575, 375}),
        button("Command7", "Клыкач", {2160, 720, 1575, 375}).in(kChallengeFrame),
        button("Command8", "Тарвик", {2520, 4680, 1575, 375}),
        // Fixed captions: the fight uses the roster's numbers.
        label("Label11", "Взнос: 50$", {840, 5200, 975, 255}),
        label("Label12", "Выйгрыш: 250$", {720, 5440, 1215, 255}),
        label("Label16", "Взнос: 90$", {2880, 5205, 975, 255}),
        label("Label18", "Выйгрыш: 300$", {2760, 5445, 1215, 255}),
    };
}

}  // namespace

KlubScreen::KlubScreen(LocationContext context) : LocationScreen(screens::kKlub, "Клуб", ownControls(), context) {
    form().onClick(kGuessButton, [this] { guess(); });
    bindChallenges();
}

// Money equal to the charge passes.
bool KlubScreen::admits(const OpponentEntry& entry) const {
    return panelNumber(SheetField::Money) >= entry.charge.value_or(0);
}

// Every visit starts a new sequence of draws.
void KlubScreen::beforeCopy() { context().services.random.reseed(); }

// The stake goes before the draw; the guess is compared exactly as typed, so "07" or
// " 7" never hits a drawn 7.
void KlubScreen::guess() {
    if (panelNumber(SheetField::Money) < kStake) return;
    writeBack(SheetField::Money, panelNumber(SheetField::Money) - kStake);
    form().setText(kDrawn, formatNumber(draw(context().services.random, kNumbers, kLowest)));
    if (form().text(kGuess) != form().text(kDrawn)) return;
    writeBack(SheetField::Money, panelNumber(SheetField::Money) + kJackpot);
}

}  // namespace varnok

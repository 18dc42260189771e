#include "locations/club_screen.h"

#include "character/number_text.h"
#include "form/random_source.h"

namespace varnok {
namespace {

using namespace club;

constexpr double kStake = 1;
constexpr double kJackpot = 100;
constexpr int kNumbers = 100;
constexpr int kLowest = 1;

}  // namespace

ClubScreen::ClubScreen(LocationContext context) : LocationScreen(club::design(), context) {
    form().onClick(kGuessButton, [this] { guess(); });
    bindChallenges();
}

// Money equal to the charge passes.
bool ClubScreen::admits(const OpponentEntry& entry) const {
    return panelNumber(SheetField::Money) >= entry.charge.value_or(0);
}

// Every visit starts a new sequence of draws.
void ClubScreen::beforeCopy() { context().services.random.reseed(); }

// The stake goes before the draw; the guess is compared exactly as typed, so "07" or
// " 7" never hits a drawn 7.
void ClubScreen::guess() {
    if (panelNumber(SheetField::Money) < kStake) return;
    writeBack(SheetField::Money, panelNumber(SheetField::Money) - kStake);
    form().setText(kDrawn, formatNumber(draw(context().services.random, kNumbers, kLowest)));
    if (form().text(kGuess) != form().text(kDrawn)) return;
    writeBack(SheetField::Money, panelNumber(SheetField::Money) + kJackpot);
}

}  // namespace varnok

/*
 * Resolves one exchange of blows, using the fight screen's labels as its working storage: draws
 * and health are written there as text and read back for the tests. Each side's narration index is
 * first drawn as for a stopped strike and drawn again if the strike lands.
 */
#include "fight/exchange.h"

#include <array>
#include <cstddef>

#include "character/form_numbers.h"
#include "fight/fight_design.h"
#include "fight/narration.h"

namespace varnok {
namespace {

using namespace fight;

// First narration index of a landed strike, by zone, and of a stopped one.
constexpr std::array<int, 4> kPlayerLanded = {storyBlock(0), storyBlock(1), storyBlock(2), storyBlock(3)};
// Block 0 is a landed strike to zone 1 for the player but a stopped strike for the opponent, so
// the two numberings cannot be swapped.
constexpr std::array<int, 4> kEnemyLanded = {storyBlock(1), storyBlock(2), storyBlock(3), storyBlock(4)};
constexpr int kPlayerStopped = storyBlock(4);
constexpr int kEnemyStopped = storyBlock(0);

// The zone or pair whose option is selected, 1 to 4; 0 when none is.
int selected(const Form& screen, const std::array<std::string_view, 4>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (screen.control(options[i]).checked) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

bool strikeLands(int zone, int pair) {
    // Rows: zones 1 to 4; columns: pairs 1 to 4.
    constexpr bool kLands[4][4] = {
        {false, true, true, false},
        {false, false, true, true},
        {true, false, false, true},
        {true, true, false, false},
    };
    // The 0 that selected() gives for no choice lands nothing. Zone 2 against pair 1 reads row 1,
    // column 0: stopped; against pair 3 it lands.
    if (zone < 1 || zone > 4 || pair < 1 || pair > 4) return false;
    return kLands[zone - 1][pair - 1];
}

void resolveStrikes(Form& screen, RandomSource& random) {
    writeNumber(screen, kEnemyStrike, draw(random, 4, 1));
    writeNumber(screen, kEnemyGuard, draw(random, 4, 1));
    // This draw is spent even if the strike lands, so an exchange makes four to six draws.
    writeNumber(screen, kPlayerIndex, draw(random, kLinesPerOutcome, kPlayerStopped));

    // Every test reads the drawn numbers back from their labels.
    const int strike = selected(screen, kStrikeOptions);
    for (int zone = 1; zone <= 4; ++zone) {
        if (strike == zone && strikeLands(zone, static_cast<int>(readNumber(screen, kEnemyGuard)))) {
            writeNumber(screen, kEnemyHealth, readNumber(screen, kEnemyHealth) - readNumber(screen, kPlayerStrength));
            writeNumber(screen, kPlayerIndex,
                        draw(random, kLinesPerOutcome, kPlayerLanded[static_cast<std::size_t>(zone - 1)]));
        }
    }

    // The opponent strikes back whatever health the player's strike has left it; health is not
    // tested or held at 0 here.
    writeNumber(screen, kEnemyIndex, draw(random, kLinesPerOutcome, kEnemyStopped));
    const int guard = selected(screen, kGuardOptions);
    for (int zone = 1; zone <= 4; ++zone) {
        if (readNumber(screen, kEnemyStrike) == zone && strikeLands(zone, guard)) {
            writeNumber(screen, kPlayerHealth, readNumber(screen, kPlayerHealth) - readNumber(screen, kEnemyStrength));
            writeNumber(screen, kEnemyIndex,
                        draw(random, kLinesPerOutcome, kEnemyLanded[static_cast<std::size_t>(zone - 1)]));
        }
    }
}

}  // namespace varnok

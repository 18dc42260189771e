#include "fight/exchange.h"

#include <array>

#include "character/form_numbers.h"
#include "fight/fight_design.h"

namespace varnok {
namespace {

using namespace fight;

// First narration index of a landed strike, by zone.
constexpr std::array<int, 4> kPlayerLanded = {1, 6, 11, 16};
constexpr std::array<int, 4> kEnemyLanded = {6, 11, 16, 21};
constexpr int kPlayerStopped = 21;
constexpr int kEnemyStopped = 1;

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
    if (zone < 1 || zone > 4 || pair < 1 || pair > 4) return false;
    return kLands[zone - 1][pair - 1];
}

void resolveStrikes(Form& screen, RandomSource& random) {
    writeNumber(screen, kEnemyStrike, draw(random, 4, 1));
    writeNumber(screen, kEnemyGuard, draw(random, 4, 1));
    writeNumber(screen, kPlayerIndex, draw(random, 5, kPlayerStopped));

    // Every test reads the drawn numbers back from their labels.
    const int strike = selected(screen, kStrikeOptions);
    for (int zone = 1; zone <= 4; ++zone) {
        if (strike == zone && strikeLands(zone, static_cast<int>(readNumber(screen, kEnemyGuard)))) {
            writeNumber(screen, kEnemyHealth, readNumber(screen, kEnemyHealth) - readNumber(screen, kPlayerStrength));
            writeNumber(screen, kPlayerIndex, draw(random, 5, kPlayerLanded[zone - 1]));
        }
    }

    writeNumber(screen, kEnemyIndex, draw(random, 5, kEnemyStopped));
    const int guard = selected(screen, kGuardOptions);
    for (int zone = 1; zone <= 4; ++zone) {
        if (readNumber(screen, kEnemyStrike) == zone && strikeLands(zone, guard)) {
            writeNumber(screen, kPlayerHealth, readNumber(screen, kPlayerHealth) - readNumber(screen, kEnemyStrength));
            writeNumber(screen, kEnemyIndex, draw(random, 5, kEnemyLanded[zone - 1]));
        }
    }
}

}  // namespace varnok

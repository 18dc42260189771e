#pragma once

#include <array>
#include <string>
#include <string_view>

#include "driver/memory_store.h"
#include "fight/fight_design.h"
#include "form/clock_random_source.h"
#include "form/screen_names.h"
#include "game/game.h"
#include "support/recorded_messages.h"

namespace varnok::bench {

// Every screen but the hub, which is never opened or left.
inline constexpr std::array<std::string_view, 5> kScreens = {screens::kCentre, screens::kBar, screens::kClub,
                                                             screens::kArena, screens::kFight};

// Counts the draws it passes on, so a benchmark can say how many a rule made.
class CountingRandomSource final : public RandomSource {
public:
    double next() override {
        ++draws;
        return source.next();
    }
    void reseed() override { source.reseed(); }

    ClockRandomSource source;
    long long draws = 0;
};

// The game as it runs, with the game's own random source, messages recorded (the
// screens benchmarked show none) and a store in memory.
struct BenchGame {
    CountingRandomSource random;
    testing::RecordedMessages messages;
    MemoryStore store;
    testing::RecordedEnd end;
    Game game{Services{random, messages, store, end}};

    // Goes from the hub to a screen and back, as the screen's own buttons would.
    void open(std::string_view screen) { game.screens().show(screen); }
    void leave(std::string_view screen) {
        game.screens().show(screens::kHub);
        game.screens().close(screen);
    }

    // Opens a fight that no benchmark's run can end, so every click on "OK" is an
    // exchange of a fight still going: health no strike of the run can take away. The
    // default health is too wide for its label on a screen, which a real fight's is not.
    // Without a strength of its own the fight is the one the benchmarks first measured:
    // the player's strength from the sheet, the opponent's 3.
    Form& openEndlessFight(const std::string& health = "1000000000000", const std::string& strength = "") {
        open(screens::kFight);
        Form& fight = *game.visibleForm();
        fight.setText(fight::kPlayerHealth, health);
        fight.setText(fight::kEnemyHealth, health);
        if (!strength.empty()) fight.setText(fight::kPlayerStrength, strength);
        fight.setText(fight::kEnemyStrength, strength.empty() ? "3" : strength);
        random.draws = 0;
        return fight;
    }
};

}  // namespace varnok::bench

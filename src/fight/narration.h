#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Where the narration indices start: each outcome of a strike draws one of a block of
// five lines in a row; the exchange's lines come first, the death lines after them.
inline constexpr int kLinesPerOutcome = 5;
inline constexpr int kFirstStory = 1;
inline constexpr int kFirstDeathLine = kFirstStory + 5 * kLinesPerOutcome;

// The first index of an outcome's block of the exchange's lines, counting blocks from 0.
constexpr int storyBlock(int block) { return kFirstStory + block * kLinesPerOutcome; }

// The two names as the narration inserts them, verbatim.
struct Names {
    std::string_view player;
    std::string_view enemy;
};

// The texts an exchange tells, chosen by the narration indices; nothing for an index
// that has no text, which leaves its box as it is.
std::optional<std::string> playerStory(double playerIndex, const Names& names);  // 1 to 25: plstory
std::optional<std::string> enemyStory(double enemyIndex, const Names& names);    // 1 to 25: enstory
// The lines a fall adds: the player's to enstory, the opponent's to plstory (26 to 30).
std::optional<std::string> playerDeathLine(double playerIndex, const Names& names);
std::optional<std::string> enemyDeathLine(double enemyIndex, const Names& names);

}  // namespace varnok

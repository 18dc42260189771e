#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// The two names as the narration inserts them, verbatim.
struct Names {
    std::string_view player;
    std::string_view enemy;
};

// The texts an exchange tells, chosen by the narration indices; nothing for an index
// that has no text, which leaves its box as it is.
std::optional<std::string> playerStory(double plind, const Names& names);  // 1 to 25: plstory
std::optional<std::string> enemyStory(double enind, const Names& names);   // 1 to 25: enstory
// The lines a fall adds: the player's to enstory, the opponent's to plstory (26 to 30).
std::optional<std::string> playerDeathLine(double plind, const Names& names);
std::optional<std::string> enemyDeathLine(double enind, const Names& names);

}  // namespace varnok

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Whether a file offered for import is one the game would read as its saves: not over
// the size limit, and text (no NUL or other control characters but tab and line ends,
// which no INI text holds). Nothing when it is; else what the player is told, as the
// desktop tells it of such a file.
std::optional<std::string> refusalOfSaves(std::string_view text);

}  // namespace varnok

#pragma once

#include <string_view>
#include <vector>

namespace varnok {

// The draws a script or a test hands the game in advance: numbers 0 <= r < 1 written
// apart by spaces. Appends them to `draws` and returns true; at a word that is no such
// number, returns false with that word in `bad`, and `draws` as it was.
bool readDraws(std::string_view text, std::vector<double>& draws, std::string_view& bad);

}  // namespace varnok

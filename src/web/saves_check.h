#pragma once

#include <string_view>

namespace varnok {

// What a file offered for import holds, judged before it may replace the saves in the
// browser: it is taken only when it is a save, valid UTF-8 INI text with at least one
// slot the game reads.
struct SavesCheck {
    enum class Refusal { None, Empty, TooLarge, NotText, NotUtf8, Damaged, NoSlots };
    Refusal refusal = Refusal::None;
    // When taken, how many of its slots hold a fighter to load: none means the file
    // loads as two empty slots, which the player is asked about.
    int loadable = 0;
};

SavesCheck checkSaves(std::string_view bytes);

// The refusal's name for the page, which tells it in its own words.
const char* refusalName(SavesCheck::Refusal refusal);

}  // namespace varnok

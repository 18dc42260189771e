#pragma once

#include <string>
#include <string_view>

// Appends JSON values to a text: what the page reads of the game.
namespace varnok::jsontext {

// A string literal, quotes included; UTF-8 kept as it is but for what JSON escapes.
void appendString(std::string& out, std::string_view text);
// A finite number in the fewest digits that read back as it.
void appendNumber(std::string& out, double value);

}  // namespace varnok::jsontext

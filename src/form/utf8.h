#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnok::utf8 {

// The first `characters` characters of the text, never splitting one.
std::string truncate(std::string_view text, std::size_t characters);

// The text with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD, so that what comes in from outside is always valid text.
std::string sanitise(std::string_view text);

// Whether every byte is part of a well-formed UTF-8 sequence.
bool valid(std::string_view text);

}  // namespace varnok::utf8

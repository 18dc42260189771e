#pragma once

#include <string_view>

namespace varnok::fuzz {

// Whether a line is exactly one JSON object (RFC 8259) of valid UTF-8, nothing before
// or after it; and, when it is, whether its first key is "event".
struct JsonLine {
    bool object = false;
    bool event = false;
};

JsonLine readJsonLine(std::string_view line);

}  // namespace varnok::fuzz

// The number-text reader and writer: whatever the text, reading it never fails
// unsoundly, and every number the game writes reads back as the same number.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "character/number_text.h"
#include "fuzz_check.h"

namespace {

void checkWritten(double value) {
    if (!std::isfinite(value)) return;
    const std::string text = varnok::formatNumber(value);
    FUZZ_CHECK(text.find_first_of("eE") == std::string::npos, "%.17g written as %s", value, text.c_str());
    FUZZ_CHECK(text.find_first_of("+, ") == std::string::npos, "%.17g written as %s", value, text.c_str());
    if (value == std::floor(value)) {
        FUZZ_CHECK(text.find('.') == std::string::npos, "%.17g written as %s", value, text.c_str());
        FUZZ_CHECK(text != "-0", "%.17g written as -0", value);
    }
    const auto back = varnok::parseNumber(text);
    FUZZ_CHECK(back.has_value(), "%s, written for %.17g, does not read back", text.c_str(), value);
    FUZZ_CHECK(*back == value, "%s reads back as %.17g, not %.17g", text.c_str(), *back, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = varnok::parseNumber(text)) {
        FUZZ_CHECK(std::isfinite(*value), "%.*s read as %f", static_cast<int>(size), text.data(), *value);
        FUZZ_CHECK(!(*value == 0 && std::signbit(*value)), "%.*s read as -0", static_cast<int>(size), text.data());
        checkWritten(*value);
        checkWritten(std::floor(*value));
    }
    // The same bytes taken as a number, to reach values no short text spells.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWritten(raw);
        checkWritten(std::floor(raw));
    }
    return 0;
}

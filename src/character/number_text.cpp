#include "character/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "form/ascii_digit.h"
#include "form/decimal_text.h"

namespace varnok {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    // Checked as the game reads numbers; only a leading "+" and a decimal comma make
    // the text differ from what the standard reader takes.
    std::size_t at = 0;
    const bool plus = at < text.size() && text[at] == '+';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    bool digits = false;
    const auto skipDigits = [&] {
        bool any = false;
        for (; at < text.size() && isAsciiDigit(text[at]); ++at) any = true;
        return any;
    };
    digits = skipDigits();
    const std::size_t point = at;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        digits = skipDigits() || digits;
    }
    if (!digits) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!skipDigits()) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;

    std::string rewritten;
    if (plus || (point < text.size() && text[point] == ',')) {
        rewritten = std::string(text.substr(plus ? 1 : 0));
        if (point < text.size() && text[point] == ',') rewritten[point - (plus ? 1 : 0)] = '.';
        text = rewritten;
    }
    const std::optional<double> value = readDecimal(text);
    if (!value) return std::nullopt;
    return *value == 0 ? 0.0 : *value;  // no "-0"
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) {
        // Only an overflow far beyond any real play can get here; the text reads back
        // as no number, which every rule already handles soundly.
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    if (value == 0) return "0";
    std::array<char, 400> buffer{};
    if (value == std::floor(value)) {
        if (std::fabs(value) < 9.0e18) {
            const auto [end, error] =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<std::int64_t>(value));
            return std::string(buffer.data(), end);
        }
        const int n = std::snprintf(buffer.data(), buffer.size(), "%.0f", value);
        return std::string(buffer.data(), static_cast<std::size_t>(n));
    }
    return writeFraction(value);
}

}  // namespace varnok

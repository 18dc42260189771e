#include "character/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace varnok {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    std::string plain;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') plain += '-';
        ++at;
    }
    bool digits = false;
    while (at < text.size() && isDigit(text[at])) {
        plain += text[at++];
        digits = true;
    }
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        plain += '.';
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            plain += text[at++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
        bool exponentDigits = false;
        while (at < text.size() && isDigit(text[at])) {
            plain += text[at++];
            exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value == 0 ? 0.0 : value;  // no "-0"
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
            const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                    static_cast<std::int64_t>(value));
            return std::string(buffer.data(), end);
        }
        const int n = std::snprintf(buffer.data(), buffer.size(), "%.0f", value);
        return std::string(buffer.data(), static_cast<std::size_t>(n));
    }
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), end);
}

}  // namespace varnok

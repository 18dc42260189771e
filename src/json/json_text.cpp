#include "json/json_text.h"

#include <cmath>

#include "character/number_text.h"

namespace varnok {
namespace {

// The two-letter escapes JSON has for control characters; 0 where it has none.
char shortEscape(char c) {
    switch (c) {
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return 0;
    }
}

}  // namespace

void JsonText::string(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    raw('"');
    // Runs of plain bytes go in whole: the form's texts are mostly plain.
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c != '"' && c != '\\' && byte >= 0x20) continue;
        raw(text.substr(from, at - from));
        from = at + 1;
        raw('\\');
        if (byte >= 0x20) {
            raw(c);
        } else if (const char letter = shortEscape(c)) {
            raw(letter);
        } else {
            raw("u00");
            raw(kHex[byte >> 4]);
            raw(kHex[byte & 0xF]);
        }
    }
    raw(text.substr(from));
    raw('"');
}

void JsonText::number(double value) {
    if (!std::isfinite(value)) {
        raw("null");
    } else if (value == std::floor(value) && std::fabs(value) < 1e15) {
        // Whole numbers, nearly all of a form's, written here without a string between.
        char digits[24];
        char* end = digits + sizeof digits;
        char* at = end;
        auto whole = static_cast<long long>(std::fabs(value));
        do {
            *--at = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        if (value < 0) *--at = '-';
        raw(std::string_view(at, static_cast<std::size_t>(end - at)));
    } else {
        raw(formatNumber(value));
    }
}

namespace json {

std::string quote(std::string_view text) {
    JsonText out;
    out.string(text);
    return out.str();
}

}  // namespace json

}  // namespace varnok

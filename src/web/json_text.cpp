/*
 * Appends strings and numbers to a text in the form JSON requires.
 */
#include "web/json_text.h"

#include <cmath>

#include "character/number_text.h"

namespace varnok::jsontext {

void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The cast matters where char is signed: the UTF-8 byte 0xD0 would be -48, below 0x20, and be
    // escaped as a control character.
    const auto escaped = [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; };
    out += '"';
    // Runs of plain bytes go in whole: the form's texts are mostly plain.
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!escaped(c)) continue;
        // For a"b the quote at 1 sends out the run "a", `from` moves to 2, and the append after
        // the loop adds "b".
        out.append(text.data() + from, at - from);
        from = at + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out.append(text.data() + from, text.size() - from);
    out += '"';
}

void appendNumber(std::string& out, double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += formatNumber(value);
}

}  // namespace varnok::jsontext

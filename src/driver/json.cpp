/*
 * Builds JSON text by appending: an Object starts from an open brace, each value is turned into
 * text and passed to raw(), and str() supplies the closing brace.
 */
#include "driver/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "character/number_text.h"

namespace varnok::json {

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative and count as below
        // 0x20; unsigned, it goes out unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                std::array<char, 8> escaped{};
                std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
                out += escaped.data();
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string number(double value) {
    // Geometry and counts are finite; JSON has no other numbers anyway.
    return std::isfinite(value) ? formatNumber(value) : "null";
}

Object& Object::raw(std::string_view key, std::string_view value) {
    // A body of just "{" has size 1, so the first member gets no comma.
    if (body_.size() > 1) body_ += ',';
    body_ += quote(key);
    body_ += ':';
    body_ += value;
    return *this;
}

Object& Object::add(std::string_view key, std::string_view text) { return raw(key, quote(text)); }
Object& Object::add(std::string_view key, double value) { return raw(key, number(value)); }
Object& Object::add(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
Object& Object::addNull(std::string_view key) { return raw(key, "null"); }

}  // namespace varnok::json

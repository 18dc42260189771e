#pragma once

#include <string>
#include <string_view>

namespace varnok::json {

// A JSON string literal, quotes included; the text is taken as UTF-8 and kept as it is
// but for what JSON requires escaped.
std::string quote(std::string_view text);

// A JSON number: whole values without a decimal point, others in the fewest digits.
std::string number(double value);

// Builds one JSON object on one line: {"a":1,"b":"x"}.
class Object {
public:
    Object& add(std::string_view key, std::string_view text);
    Object& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    Object& add(std::string_view key, double value);
    Object& add(std::string_view key, int value) { return add(key, static_cast<double>(value)); }
    Object& add(std::string_view key, std::size_t value) { return add(key, static_cast<double>(value)); }
    Object& add(std::string_view key, bool value);
    Object& addNull(std::string_view key);
    std::string str() const { return body_ + "}"; }

private:
    Object& raw(std::string_view key, std::string_view value);
    std::string body_ = "{";
};

}  // namespace varnok::json

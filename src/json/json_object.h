/*
 * A chainable builder whose adds write straight into one growing text, in the order they are
 * called; repeated keys are not merged.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "json/json_text.h"

namespace varnok::json {

// Builds one JSON object on one line: {"a":1,"b":"x"}.
class Object {
public:
    Object() { out_.raw('{'); }
    Object& add(std::string_view key, std::string_view text);
    // Without this overload a string literal would convert to bool and be written as true.
    Object& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    Object& add(std::string_view key, double value);
    Object& add(std::string_view key, int value) { return add(key, static_cast<double>(value)); }
    Object& add(std::string_view key, std::size_t value) { return add(key, static_cast<double>(value)); }
    Object& add(std::string_view key, bool value);
    Object& addNull(std::string_view key);
    // The closing brace goes on a copy, so more members can be added afterwards.
    std::string str() const { return out_.str() + "}"; }

private:
    JsonText& key(std::string_view name);
    JsonText out_;
    bool first_ = true;
};

}  // namespace varnok::json

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// A JSON text being written: the driver's replies and what the page reads of the game.
// Its bytes are a vector of its own, whose appends inline, where Emscripten's library
// keeps std::string's out of line: the page's form is written on every click.
class JsonText {
public:
    void raw(char c) { bytes_.push_back(c); }
    void raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    // A string literal, quotes included; UTF-8 kept as it is but for what JSON escapes:
    // the quote, the backslash and the control characters below U+0020.
    void string(std::string_view text);
    // A number as the game writes numbers: whole ones without a point, the others in
    // the fewest digits that read back as them; null for what JSON cannot hold.
    void number(double value);

    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    std::string str() const { return std::string(bytes_.data(), bytes_.size()); }

private:
    std::vector<char> bytes_;
};

namespace json {

// `text` as a JSON string literal, quotes included.
std::string quote(std::string_view text);

}  // namespace json

}  // namespace varnok

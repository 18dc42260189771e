#include "form/spoken_name.h"

#include <stdexcept>

namespace varnok {
namespace {

constexpr std::string_view kSpace = " \t\n\r\f\v";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A heading reads without its colon: "Сила:" says "Сила".
std::string_view withoutColon(std::string_view text) {
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<SpokenPiece> spokenPieces(std::string_view pattern) {
    std::vector<SpokenPiece> pieces;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find_first_of("{}");
        if (open == std::string_view::npos) {
            pieces.push_back({pattern});
            break;
        }
        if (pattern[open] == '}') throw std::invalid_argument("a \"}\" without its \"{\"");
        const std::size_t close = pattern.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || pattern[close] != '}') throw std::invalid_argument("a \"{\" left open");
        if (open > 0) pieces.push_back({pattern.substr(0, open)});
        pieces.push_back({pattern.substr(open + 1, close - open - 1), true});
        pattern.remove_prefix(close + 1);
    }
    return pieces;
}

std::string spokenName(const Form& form, const Control& control) {
    if (control.spokenTemplate.empty()) return control.text;
    std::string spoken;
    for (const SpokenPiece& piece : spokenPieces(control.spokenTemplate)) {
        if (!piece.slot) {
            spoken += piece.text;
        } else {
            spoken += piece.text.empty() ? std::string_view(control.text) : withoutColon(form.text(piece.text));
        }
    }
    std::string_view result = trimmed(spoken);
    if (trimmed(control.text).empty()) result = trimmed(withoutColon(result));
    return std::string(result);
}

}  // namespace varnok

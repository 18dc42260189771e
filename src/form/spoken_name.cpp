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

// Where the next "{" or "}" stands from `from` on; npos for none. A plain loop: the
// templates are read each time a screen is built.
std::size_t braceAt(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '{' || text[i] == '}') return i;
    }
    return std::string_view::npos;
}

// A heading reads without its colon: "Сила:" says "Сила".
std::string_view withoutColon(std::string_view text) {
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    return text;
}

}  // namespace

bool takeSpokenPiece(std::string_view& pattern, SpokenPiece& piece) {
    if (pattern.empty()) return false;
    const std::size_t brace = braceAt(pattern, 0);
    if (brace != 0) {  // literal text, up to the next brace or the end
        piece = {pattern.substr(0, brace), false};
        pattern.remove_prefix(piece.text.size());
        return true;
    }
    if (pattern[0] == '}') throw std::invalid_argument("a \"}\" without its \"{\"");
    const std::size_t close = braceAt(pattern, 1);
    if (close == std::string_view::npos || pattern[close] != '}') throw std::invalid_argument("a \"{\" left open");
    piece = {pattern.substr(1, close - 1), true};
    pattern.remove_prefix(close + 1);
    return true;
}

std::string spokenName(const Form& form, const Control& control) {
    if (control.spokenTemplate.empty()) return control.text;
    std::string spoken;
    std::string_view rest = control.spokenTemplate;
    for (SpokenPiece piece; takeSpokenPiece(rest, piece);) {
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

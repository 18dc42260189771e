/*
 * Fills a control's spoken template from the live form. One walker splits a template into literal
 * text and brace slots; listing the named controls and building the spoken text both pass it their
 * own callbacks, so they accept the same syntax and throw on the same faults.
 */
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

// Walks the template: literal runs go to `literal`, each "{...}" to `slot` with the
// name inside the braces (empty for the control's own text).
template <typename Literal, typename Slot>
void walk(std::string_view pattern, Literal literal, Slot slot) {
    while (!pattern.empty()) {
        const std::size_t open = pattern.find_first_of("{}");
        if (open == std::string_view::npos) {
            literal(pattern);
            return;
        }
        if (pattern[open] == '}') throw std::invalid_argument("a \"}\" without its \"{\"");
        // Looks for either brace, so a "{" inside a slot is an error: "{a{b}" throws.
        const std::size_t close = pattern.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || pattern[close] != '}') {
            throw std::invalid_argument("a \"{\" left open");
        }
        literal(pattern.substr(0, open));
        slot(pattern.substr(open + 1, close - open - 1));
        pattern.remove_prefix(close + 1);
    }
}

}  // namespace

// The views point into the pattern, which must outlive them.
std::vector<std::string_view> controlsNamedIn(std::string_view pattern) {
    std::vector<std::string_view> names;
    walk(
        pattern, [](std::string_view) {},
        [&](std::string_view name) {
            if (!name.empty()) names.push_back(name);
        });
    return names;
}

std::string spokenName(const Form& form, const Control& control) {
    if (control.spokenTemplate.empty()) return control.text;
    std::string spoken;
    walk(
        control.spokenTemplate, [&](std::string_view text) { spoken += text; },
        [&](std::string_view name) {
            // Another control's text loses its colon here, while the control's own text goes in
            // unchanged. An unknown name makes form.text throw std::out_of_range.
            spoken += name.empty() ? std::string_view(control.text) : withoutColon(form.text(name));
        });
    std::string_view result = trimmed(spoken);
    // With no text of its own, a control whose template gives "Сила: " is trimmed to "Сила:" and
    // then spoken as "Сила". The second trim removes a space that stood before the colon.
    if (trimmed(control.text).empty()) result = trimmed(withoutColon(result));
    return std::string(result);
}

}  // namespace varnok

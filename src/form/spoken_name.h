#pragma once

#include <string>
#include <string_view>

#include "form/form.h"

namespace varnok {

// A piece of a spoken template: literal text, or a slot naming a control whose text
// goes there (an empty name for the control's own text).
struct SpokenPiece {
    std::string_view text;
    bool slot = false;
};

// Takes the next piece off the front of the template; false once none is left.
// Throws std::invalid_argument for a brace left open or a "}" without its "{".
bool takeSpokenPiece(std::string_view& pattern, SpokenPiece& piece);

// What a screen reader says of the control now: its template filled in from the form,
// trimmed, a trailing ":" dropped while the control shows no text of its own (a slot
// panel not yet given its caption); without a template, its own text. Every front end
// names its controls with this.
std::string spokenName(const Form& form, const Control& control);

}  // namespace varnok

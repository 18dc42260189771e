#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"

namespace varnok {

// The controls a spoken template names, in order, "{}" left out. Throws
// std::invalid_argument for a brace left open or a "}" without its "{".
std::vector<std::string_view> controlsNamedIn(std::string_view pattern);

// What a screen reader says of the control now: its template filled in from the form,
// trimmed, a trailing ":" dropped while the control shows no text of its own (a slot
// panel not yet given its caption); without a template, its own text. Every front end
// names its controls with this.
std::string spokenName(const Form& form, const Control& control);

}  // namespace varnok

#pragma once

#include <string_view>

#include "form/form.h"

namespace varnok {

// A control's text read as a number; a text that holds none reads as 0, so a rule
// goes on without touching anything else.
double readNumber(const Form& form, std::string_view control);

// Writes a number into a control as the game writes numbers.
void writeNumber(Form& form, std::string_view control, double value);

}  // namespace varnok

/*
 * Moves numbers in and out of controls as text, with 0 standing in for unreadable text.
 */
#include "character/form_numbers.h"

#include "character/number_text.h"

namespace varnok {

double readNumber(const Form& form, std::string_view control) { return parseNumber(form.text(control)).value_or(0.0); }

void writeNumber(Form& form, std::string_view control, double value) { form.setText(control, formatNumber(value)); }

}  // namespace varnok

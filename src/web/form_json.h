#pragma once

#include <string>

#include "form/form.h"

namespace varnok {

// The visible screen as the page draws it: one JSON object, its controls in design
// order (later ones on top), each with everything needed to draw it and its spoken name.
std::string formJson(const Form& form);

}  // namespace varnok

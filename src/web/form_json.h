#pragma once

#include <string>
#include <vector>

#include "form/form.h"

namespace varnok {

// The visible screen as the page draws it: one JSON object, its controls in design
// order (later ones on top), each with everything needed to draw it and its spoken name.
std::string formJson(const Form& form);

// The form as the page was last sent it, kept to send only what changes after.
struct SentForm {
    std::string screen;  // empty: nothing sent yet
    std::string caption;
    std::vector<std::string> tabOrder;
    std::vector<Control> controls;
    std::vector<std::string> spoken;
};

// What changed since `sent`, which becomes the form as it is now: the screen's name, its
// caption and Tab order where they changed, and under "changed" the rows of the controls
// whose look or spoken name differ, whole, in design order. Another screen, or another set
// of controls, is sent whole, as formJson() writes it.
std::string formChangesJson(const Form& form, SentForm& sent);

}  // namespace varnok

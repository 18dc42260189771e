#pragma once

#include <QString>
#include <map>
#include <string>

#include "form/form.h"

namespace varnok::accessibility {

// What a screen reader announces for the controls of a form, by control name, for
// those whose shown text alone does not say it: a "+" button with what it raises
// ("Повысить: Сила"), a text box with the label before it ("Твоё имя"), a value with
// its heading ("Сила: 3"), and the few whose text is the player's own data or not
// Russian. Derived from the layout, so a new screen is named without a new table;
// a control not listed is announced by its text.
std::map<std::string, QString> accessibleNames(const Form& form);

}  // namespace varnok::accessibility

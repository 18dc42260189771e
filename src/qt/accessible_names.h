#pragma once

#include <QString>
#include <map>
#include <string>

#include "form/form.h"

namespace varnok::accessibility {

// What a screen reader announces for each control of the form, by control name: the
// spoken name its design row gives it.
std::map<std::string, QString> accessibleNames(const Form& form);

}  // namespace varnok::accessibility

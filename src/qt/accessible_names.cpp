/*
 * Maps control names to their spoken names as Qt strings; if two controls share a name, the later
 * one wins.
 */
#include "qt/accessible_names.h"

#include "form/spoken_name.h"

namespace varnok::accessibility {

std::map<std::string, QString> accessibleNames(const Form& form) {
    std::map<std::string, QString> names;
    for (const Control& c : form.controls()) names[c.name] = QString::fromStdString(spokenName(form, c));
    return names;
}

}  // namespace varnok::accessibility

#pragma once

#include "form/form.h"

namespace varnok {

// The right edge, in twips within its container, that a one-line label's text may
// reach: its box, but no further than where the next control of its row begins, less
// two pixels, so that a long value stops short of the "/" after it. Every front end cuts
// a label's text at this edge.
float labelTextRight(const Form& form, const Control& label);

}  // namespace varnok

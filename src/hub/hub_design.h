#pragma once

#include "form/form_design.h"

namespace varnok {

// The main menu as designed; its stat labels hold the fresh fighter's sheet.
FormDesign hubDesign();

}  // namespace varnok

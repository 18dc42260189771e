#include "locations/centre_screen.h"

#include "form/form_design.h"
#include "form/screen_names.h"

namespace varnok {

CentreScreen::CentreScreen(LocationContext context)
    : LocationScreen(screens::kCentre, "Центр",
                     {
                         label(location::kExplanation, "На центре можно: работать, качаться.", {600, 1560, 3015, 255}),
                     },
                     context) {}

}  // namespace varnok

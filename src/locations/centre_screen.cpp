#include "locations/centre_screen.h"

#include "form/form_design.h"

namespace varnok {

CentreScreen::CentreScreen(LocationContext context)
    : LocationScreen("Centre", "Центр",
                     {
                         label("Label1", "На центре можно: работать, качаться.", {600, 1560, 3015, 255}),
                     },
                     context) {}

}  // namespace varnok

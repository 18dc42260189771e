#include "locations/bar_screen.h"

#include "form/form_design.h"

namespace varnok {

BarScreen::BarScreen(LocationContext context)
    : LocationScreen("Bar", "Бар",
                     {
                         label("Label1", kFightFeesExplained, {240, 1560, 6375, 495}),
                     },
                     context) {}

}  // namespace varnok

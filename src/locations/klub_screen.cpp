#include "locations/klub_screen.h"

#include "form/form_design.h"
#include "form/screen_names.h"

namespace varnok {

KlubScreen::KlubScreen(LocationContext context)
    : LocationScreen(screens::kKlub, "Клуб",
                     {
                         label(location::kExplanation, location::kFightFeesExplained, {240, 1560, 6375, 495}),
                     },
                     context) {}

// Every visit starts a new sequence of draws.
void KlubScreen::beforeCopy() { context().services.random.reseed(); }

}  // namespace varnok

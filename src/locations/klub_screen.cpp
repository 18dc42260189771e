#include "locations/klub_screen.h"

#include "form/form_design.h"

namespace varnok {

KlubScreen::KlubScreen(LocationContext context)
    : LocationScreen("Klub", "Клуб",
                     {
                         label("Label1", kFightFeesExplained, {240, 1560, 6375, 495}),
                     },
                     context) {}

// Every visit starts a new sequence of draws.
void KlubScreen::beforeCopy() { context().services.random.reseed(); }

}  // namespace varnok

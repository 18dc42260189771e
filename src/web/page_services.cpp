/*
 * Passes the game's messages, its end and its screen changes on to the page.
 */
#include "web/page_services.h"

#include "form/screen.h"
#include "web/browser_host.h"

namespace varnok {

void PageMessages::show(const std::string& text) { host::showMessage(text); }

void PageEnd::end() {
    // Set before the page is told, so ended() is already true during that call.
    ended_ = true;
    host::exitGame();
}

void PageScreens::shown(const Screen& screen) { host::tellScreen("shown", screen.form().name()); }
void PageScreens::hidden(const Screen& screen) { host::tellScreen("hidden", screen.form().name()); }
void PageScreens::closed(const Screen& screen) { host::tellScreen("closed", screen.form().name()); }

}  // namespace varnok

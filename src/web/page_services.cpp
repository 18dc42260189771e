#include "web/page_services.h"

#include "web/browser_host.h"

namespace varnok {

void PageMessages::show(const std::string& text) { host::showMessage(text); }

void PageEnd::end() {
    ended_ = true;
    host::exitGame();
}

}  // namespace varnok

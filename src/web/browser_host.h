#pragma once

#include <string>
#include <string_view>

#include "web/saves_host.h"

// The page's side of the game, the `varnokHost` object the page hands the module. The
// calls that wait on the page (a message box, the saves) suspend the game until the
// page's promise settles.
namespace varnok::host {

// Returns once the player has pressed OK.
void showMessage(const std::string& text);
// `event` is "shown", "hidden" or "closed".
void tellScreen(std::string_view event, std::string_view name);
void exitGame();

// The saves as the page keeps them.
class PageSaves final : public SavesHost {
public:
    bool lock() override;
    void unlock() override;
    Loaded load() override;
    Stored store(const std::string& text) override;
};

}  // namespace varnok::host

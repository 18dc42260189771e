#pragma once

#include <string>
#include <string_view>

#include "form/services.h"
#include "game/screen_switcher.h"
#include "hub/hub_screen.h"

namespace varnok {

// The outcome of something the player tried to do; `error` says why it was refused.
struct Outcome {
    bool ok = true;
    std::string error;

    static Outcome refused(std::string why) { return {false, std::move(why)}; }
};

// The whole game without a window: the hub, the screens it leads to and what the
// player can do on the visible one. Both front ends drive it.
class Game {
public:
    // Throws DesignError when a screen's design is faulty.
    explicit Game(Services services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ScreenSwitcher& screens() { return screens_; }
    HubScreen& hub() { return *hub_; }
    Form* visibleForm();
    Form* findForm(std::string_view name);

    Outcome click(std::string_view control);
    Outcome select(std::string_view control);
    // On success `typed` holds the text the box kept.
    Outcome type(std::string_view control, std::string_view text, std::string* typed = nullptr);

private:
    Outcome reach(std::string_view control, Form*& form);

    Services services_;
    ScreenSwitcher screens_;
    HubScreen* hub_ = nullptr;
};

}  // namespace varnok

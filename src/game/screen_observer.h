#pragma once

namespace varnok {

class Screen;

// What a front end is told of the screens, so that it never has to guess: each call
// comes after the switcher's state has changed, in the order the rules cause them.
class ScreenObserver {
public:
    virtual ~ScreenObserver() = default;
    // The screen is now the visible one. A screen shown after it was closed is a new
    // screen, made afresh and already loaded.
    virtual void shown(const Screen& screen) = 0;
    // The screen is open but no longer visible.
    virtual void hidden(const Screen& screen) = 0;
    // The screen is gone for good and is no longer reachable; one closed from its own
    // Click still lives until that Click ends, so a front end may let its view go later.
    virtual void closed(const Screen& screen) = 0;
};

}  // namespace varnok

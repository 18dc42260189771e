#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/navigator.h"
#include "form/screen.h"

namespace varnok {

// Keeps one screen visible. A screen is made from its factory when it is shown while
// closed and destroyed when closed, so it keeps nothing between visits; the hub is
// made once and only ever hidden and shown again.
class ScreenSwitcher final : public Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    // Making a screen throws DesignError when its factory makes one of another name.
    void add(std::string_view name, Factory factory);
    // Builds every screen once and discards it, so that a faulty design is found at
    // start-up rather than when the player first opens it.
    void checkDesigns() const;

    Screen& show(std::string_view name) override;
    void hide(std::string_view name) override;
    void close(std::string_view name) override;

    Screen* visible();
    // An open screen, shown or hidden; nothing for a closed one.
    Screen* find(std::string_view name);

    // Changes whenever a screen is created, so a front end can tell a new visit to a
    // screen from the one it is drawing.
    std::uint64_t visitOf(const Screen& screen) const;

    // While one lives, a closed screen is kept alive, unreachable, until the last one
    // ends: the player's action that closed it may still be running on it.
    class ActionScope {
    public:
        explicit ActionScope(ScreenSwitcher& switcher) : switcher_(switcher) { ++switcher_.actions_; }
        ~ActionScope();
        ActionScope(const ActionScope&) = delete;
        ActionScope& operator=(const ActionScope&) = delete;

    private:
        ScreenSwitcher& switcher_;
    };
    ActionScope action() { return ActionScope(*this); }

private:
    struct Open {
        std::unique_ptr<Screen> screen;
        std::uint64_t visit;
    };

    std::unique_ptr<Screen> make(std::string_view name) const;

    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<Open> open_;
    std::vector<std::unique_ptr<Screen>> closing_;
    std::string visible_;
    std::uint64_t visits_ = 0;
    int actions_ = 0;
};

}  // namespace varnok

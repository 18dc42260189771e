#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/navigator.h"
#include "form/screen.h"
#include "game/screen_observer.h"

namespace varnok {

// Keeps one screen visible. A screen is made from its factory when it is shown while
// closed and destroyed when closed, so it keeps nothing between visits; the hub is
// made once and only ever hidden and shown again. Its observers are told of every
// screen shown, hidden and closed.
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

    // Told from then on; an observer removes itself before it goes.
    void addObserver(ScreenObserver& observer);
    void removeObserver(ScreenObserver& observer);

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
    std::unique_ptr<Screen> make(std::string_view name) const;
    // Makes nothing visible, telling the observers the one that was is hidden.
    void hideVisible();
    void tell(void (ScreenObserver::*event)(const Screen&), const Screen& screen) const;

    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Screen>> open_;
    std::vector<std::unique_ptr<Screen>> closing_;
    std::string visible_;
    int actions_ = 0;
    std::vector<ScreenObserver*> observers_;
};

}  // namespace varnok

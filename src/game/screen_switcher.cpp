/*
 * Takes screens through their life: known only by a factory, open in open_, then closed, waiting
 * in closing_ if an action is still running. visible_ names the one open screen on display or is
 * empty, and it is updated before the observers hear of a change. Screens are found by their
 * form's name throughout.
 */
#include "game/screen_switcher.h"

#include <algorithm>

namespace varnok {

// Adding a name again replaces its factory.
void ScreenSwitcher::add(std::string_view name, Factory factory) { factories_[std::string(name)] = std::move(factory); }

std::unique_ptr<Screen> ScreenSwitcher::make(std::string_view name) const {
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw DesignError("no screen is named " + std::string(name));
    std::unique_ptr<Screen> screen = factory->second();
    // Open screens are looked up by the form's own name, so under another name find would miss
    // this one and show would make it again.
    if (screen->form().name() != name) {
        throw DesignError("the screen made as " + std::string(name) + " calls itself " + screen->form().name());
    }
    return screen;
}

void ScreenSwitcher::checkDesigns() const {
    for (const auto& entry : factories_) (void)make(entry.first);
}

void ScreenSwitcher::addObserver(ScreenObserver& observer) { observers_.push_back(&observer); }

void ScreenSwitcher::removeObserver(ScreenObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void ScreenSwitcher::tell(void (ScreenObserver::*event)(const Screen&), const Screen& screen) const {
    // A copy: an observer may remove itself while it is told.
    const std::vector<ScreenObserver*> observers = observers_;
    for (ScreenObserver* observer : observers) (observer->*event)(screen);
}

// An observer that asks for the visible screen while being told gets null, as the name is already
// cleared.
void ScreenSwitcher::hideVisible() {
    Screen* was = visible();
    visible_.clear();
    if (was != nullptr) tell(&ScreenObserver::hidden, *was);
}

Screen& ScreenSwitcher::show(std::string_view name) {
    // A screen already open is not loaded again, and one already visible causes no events.
    if (Screen* open = find(name)) {
        if (visible_ != name) {
            hideVisible();
            visible_ = std::string(name);
            tell(&ScreenObserver::shown, *open);
        }
        return *open;
    }
    // Made before anything is hidden: if this throws, the visible screen stays as it was.
    std::unique_ptr<Screen> made = make(name);
    // Loaded before it is displayed: nothing is visible while its steps run.
    hideVisible();
    open_.push_back(std::move(made));
    Screen& screen = *open_.back();
    screen.load();
    visible_ = std::string(name);
    tell(&ScreenObserver::shown, screen);
    return screen;
}

void ScreenSwitcher::hide(std::string_view name) {
    if (visible_ == name) hideVisible();
}

void ScreenSwitcher::close(std::string_view name) {
    auto it = std::find_if(open_.begin(), open_.end(),
                           [&](const std::unique_ptr<Screen>& open) { return open->form().name() == name; });
    if (it == open_.end()) return;
    std::unique_ptr<Screen> closed = std::move(*it);
    open_.erase(it);
    // A visible screen that is closed is reported as closed only, without a hidden event before
    // it.
    if (visible_ == name) visible_.clear();
    // Told while it still lives; with no action running it goes right after.
    tell(&ScreenObserver::closed, *closed);
    if (actions_ > 0) closing_.push_back(std::move(closed));
}

// With two scopes alive, ending one takes the count from 2 to 1 and frees nothing; the last brings
// it to 0 and destroys the waiting screens.
ScreenSwitcher::ActionScope::~ActionScope() {
    if (--switcher_.actions_ == 0) switcher_.closing_.clear();
}

Screen* ScreenSwitcher::visible() { return visible_.empty() ? nullptr : find(visible_); }

Screen* ScreenSwitcher::find(std::string_view name) {
    for (const std::unique_ptr<Screen>& open : open_) {
        if (open->form().name() == name) return open.get();
    }
    return nullptr;
}

}  // namespace varnok

#include "game/screen_switcher.h"

#include <algorithm>

namespace varnok {

void ScreenSwitcher::add(std::string_view name, Factory factory) { factories_[std::string(name)] = std::move(factory); }

std::unique_ptr<Screen> ScreenSwitcher::make(std::string_view name) const {
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw DesignError("no screen is named " + std::string(name));
    std::unique_ptr<Screen> screen = factory->second();
    if (screen->form().name() != name) {
        throw DesignError("the screen made as " + std::string(name) + " calls itself " + screen->form().name());
    }
    return screen;
}

void ScreenSwitcher::checkDesigns() const {
    for (const auto& entry : factories_) (void)make(entry.first);
}

Screen& ScreenSwitcher::show(std::string_view name) {
    if (Screen* open = find(name)) {
        visible_ = std::string(name);
        return *open;
    }
    open_.push_back({make(name), ++visits_});
    Screen& screen = *open_.back().screen;
    // Loaded before it is displayed: nothing is visible while its steps run.
    visible_.clear();
    screen.load();
    visible_ = std::string(name);
    return screen;
}

void ScreenSwitcher::hide(std::string_view name) {
    if (visible_ == name) visible_.clear();
}

void ScreenSwitcher::close(std::string_view name) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.screen->form().name() == name; });
    if (it == open_.end()) return;
    std::unique_ptr<Screen> closed = std::move(it->screen);
    open_.erase(it);
    if (visible_ == name) visible_.clear();
    if (actions_ > 0) closing_.push_back(std::move(closed));
}

ScreenSwitcher::ActionScope::~ActionScope() {
    if (--switcher_.actions_ == 0) switcher_.closing_.clear();
}

Screen* ScreenSwitcher::visible() { return visible_.empty() ? nullptr : find(visible_); }

Screen* ScreenSwitcher::find(std::string_view name) {
    for (Open& o : open_) {
        if (o.screen->form().name() == name) return o.screen.get();
    }
    return nullptr;
}

std::uint64_t ScreenSwitcher::visitOf(const Screen& screen) const {
    for (const Open& o : open_) {
        if (o.screen.get() == &screen) return o.visit;
    }
    return 0;
}

}  // namespace varnok

#include "game/screen_switcher.h"

#include <algorithm>
#include <stdexcept>

namespace varnok {

void ScreenSwitcher::setHub(std::unique_ptr<Screen> hub) { hub_ = std::move(hub); }

void ScreenSwitcher::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

void ScreenSwitcher::hideHub() { hubVisible_ = false; }

void ScreenSwitcher::showHub() {
    hubVisible_ = true;
    visible_.clear();
}

Screen& ScreenSwitcher::show(std::string_view name) {
    if (Screen* already = find(name)) {
        visible_ = std::string(name);
        return *already;
    }
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::out_of_range("no screen " + std::string(name));
    open_.push_back({factory->second(), ++visits_});
    Screen& screen = *open_.back().screen;
    screen.load();
    visible_ = std::string(name);
    return screen;
}

void ScreenSwitcher::close(std::string_view name) {
    // Taken out of the list first, so that the list is sound while it is destroyed.
    auto it = std::find_if(open_.begin(), open_.end(),
                           [&](const Open& o) { return o.screen->form().name() == name; });
    if (it == open_.end()) return;
    std::unique_ptr<Screen> closing = std::move(it->screen);
    open_.erase(it);
    if (visible_ == name) visible_.clear();
}

Screen* ScreenSwitcher::visible() {
    if (!visible_.empty()) return find(visible_);
    return hubVisible_ ? hub_.get() : nullptr;
}

Screen* ScreenSwitcher::find(std::string_view name) {
    if (hub_ && hub_->form().name() == name) return hub_.get();
    for (Open& o : open_) {
        if (o.screen->form().name() == name) return o.screen.get();
    }
    return nullptr;
}

std::uint64_t ScreenSwitcher::visitOf(const Screen& screen) const {
    for (const Open& o : open_) {
        if (o.screen.get() == &screen) return o.visit;
    }
    return 0;  // the hub: one visit for the whole run
}

}  // namespace varnok

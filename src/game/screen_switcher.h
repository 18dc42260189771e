#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/navigator.h"
#include "form/screen.h"

namespace varnok {

// Keeps one screen visible. The hub lives for the whole run; every other screen is
// made from its factory when shown and destroyed when closed, so it keeps nothing
// between visits.
class ScreenSwitcher final : public Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    void setHub(std::unique_ptr<Screen> hub);
    void add(std::string name, Factory factory);

    void hideHub() override;
    void showHub() override;
    Screen& show(std::string_view name) override;
    void close(std::string_view name) override;

    Screen& hub() { return *hub_; }
    Screen* visible();
    Screen* find(std::string_view name);

    // Changes whenever a screen is created, so a front end can tell a new visit to a
    // location from the one it is drawing.
    std::uint64_t visitOf(const Screen& screen) const;

private:
    struct Open {
        std::unique_ptr<Screen> screen;
        std::uint64_t visit;
    };

    std::unique_ptr<Screen> hub_;
    bool hubVisible_ = true;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<Open> open_;
    std::string visible_;
    std::uint64_t visits_ = 0;
};

}  // namespace varnok

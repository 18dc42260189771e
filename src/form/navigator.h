#pragma once

#include <string_view>

namespace varnok {

class Screen;

// Which screen is shown. show() makes a screen the visible one, creating it afresh
// from its design and running its load steps when it is closed; the one that was
// visible is hidden by it. close() discards a screen with all its state; while a Click
// of that screen is still running, the screen lives on, unreachable, until it returns.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual Screen& show(std::string_view screen) = 0;
    virtual void hide(std::string_view screen) = 0;
    virtual void close(std::string_view screen) = 0;
};

}  // namespace varnok

#pragma once

#include <string_view>

namespace varnok {

class Screen;

// Which screen is shown. The hub exists for the whole run and is only hidden; every
// other screen is created afresh, loaded and shown by show(), and discarded by close().
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void hideHub() = 0;
    virtual void showHub() = 0;
    virtual Screen& show(std::string_view screen) = 0;
    virtual void close(std::string_view screen) = 0;
};

}  // namespace varnok

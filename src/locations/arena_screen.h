#pragma once

#include <string_view>

#include "locations/arena_design.h"
#include "locations/location_screen.h"

namespace varnok {

// The Arena: seven of the strongest opponents, no fee and no condition; a defeat
// injures for good.
class ArenaScreen final : public LocationScreen {
public:
    explicit ArenaScreen(LocationContext context);
};

}  // namespace varnok

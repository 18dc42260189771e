#pragma once

#include "locations/location_screen.h"

namespace varnok {

class ArenaScreen final : public LocationScreen {
public:
    explicit ArenaScreen(LocationContext context);
};

}  // namespace varnok

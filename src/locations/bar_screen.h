#pragma once

#include "locations/location_screen.h"

namespace varnok {

class BarScreen final : public LocationScreen {
public:
    explicit BarScreen(LocationContext context);
};

}  // namespace varnok

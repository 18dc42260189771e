#pragma once

#include "locations/location_screen.h"

namespace varnok {

class CentreScreen final : public LocationScreen {
public:
    explicit CentreScreen(LocationContext context);
};

}  // namespace varnok

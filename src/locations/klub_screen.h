#pragma once

#include "locations/location_screen.h"

namespace varnok {

class KlubScreen final : public LocationScreen {
public:
    explicit KlubScreen(LocationContext context);

private:
    void beforeCopy() override;
};

}  // namespace varnok

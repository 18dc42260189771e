#pragma once

#include <string_view>

#include "locations/bar_design.h"
#include "locations/location_screen.h"

namespace varnok {

// The Bar: healing for money, and the nine cheapest fights, all refused for a visit
// that began with too little money.
class BarScreen final : public LocationScreen {
public:
    explicit BarScreen(LocationContext context);

    bool admits(const OpponentEntry& entry) const override;

private:
    void afterCopy() override;
    void heal();
    double healingCost() const;
};

}  // namespace varnok

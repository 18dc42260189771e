#pragma once

#include <string_view>

#include "locations/klub_design.h"
#include "locations/location_screen.h"

namespace varnok {

// The Club: a number game for a stake of 1, and six dearer fights, each charged up
// front from the money the Club's panel shows.
class KlubScreen final : public LocationScreen {
public:
    explicit KlubScreen(LocationContext context);

    bool admits(const OpponentEntry& entry) const override;

private:
    void beforeCopy() override;
    void guess();
};

}  // namespace varnok

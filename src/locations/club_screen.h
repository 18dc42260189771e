#pragma once

#include <string_view>

#include "locations/club_design.h"
#include "locations/location_screen.h"

namespace varnok {

// The Club: a number game for a stake of 1, and six dearer fights, each charged up
// front from the money the Club's panel shows.
class ClubScreen final : public LocationScreen {
public:
    explicit ClubScreen(LocationContext context);

    bool admits(const OpponentEntry& entry) const override;

private:
    void beforeCopy() override;
    void guess();
};

}  // namespace varnok

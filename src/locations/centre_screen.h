#pragma once

#include <string_view>

#include "locations/centre_design.h"
#include "locations/location_screen.h"

namespace varnok {

// The Centre: work for money and training for strength, both by filling a bar click
// by click, and a free restore of stamina for a visit that began with too little.
class CentreScreen final : public LocationScreen {
public:
    explicit CentreScreen(LocationContext context);

private:
    void afterCopy() override;
    void advance(std::string_view bar, SheetField field, double gain);
    void restoreStamina();
};

}  // namespace varnok

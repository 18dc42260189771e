#pragma once

#include <string_view>

#include "locations/location_screen.h"

namespace varnok {

namespace bar {

inline constexpr std::string_view kHealButton = "Command3";
inline constexpr std::string_view kHealPrice = "Label2";
inline constexpr std::string_view kHealCost = "Label13";
inline constexpr std::string_view kMoneyWarning = "Label10";
inline constexpr std::string_view kChallengeFrame = "Frame2";

}  // namespace bar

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

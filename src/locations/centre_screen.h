#pragma once

#include <string_view>

#include "locations/location_screen.h"

namespace varnok {

namespace centre {

inline constexpr std::string_view kRestoreButton = "Command4";
inline constexpr std::string_view kWorkFrame = "Frame2";
inline constexpr std::string_view kWorkButton = "Command2";
inline constexpr std::string_view kWorkOutline = "Shape1";
inline constexpr std::string_view kWorkBar = "Shape2";
inline constexpr std::string_view kTrainingFrame = "Frame3";
inline constexpr std::string_view kTrainingButton = "Command3";
inline constexpr std::string_view kTrainingOutline = "Shape4";
inline constexpr std::string_view kTrainingBar = "Shape3";

}  // namespace centre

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

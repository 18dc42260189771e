#pragma once

#include <string_view>

#include "locations/location_screen.h"

namespace varnok {

namespace klub {

inline constexpr std::string_view kGameRules = "Label2";
inline constexpr std::string_view kDrawn = "Label10";
inline constexpr std::string_view kGuess = "Text1";
inline constexpr std::string_view kGuessButton = "Command3";
inline constexpr std::string_view kChallengeFrame = "Frame2";

}  // namespace klub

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

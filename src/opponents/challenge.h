#pragma once

#include <string>
#include <string_view>

#include "form/navigator.h"
#include "opponents/roster.h"

namespace varnok {

// What a challenge needs of the location it is made from.
class ChallengeVenue {
public:
    virtual ~ChallengeVenue() = default;
    // The location's condition; a refusal is silent.
    virtual bool admits(const OpponentEntry& entry) const = 0;
    // Takes an up-front charge from the money, by the location's write-back rule.
    virtual void takeCharge(double charge) = 0;
    // The name the fight uses is the clicked button's caption.
    virtual const std::string& captionOf(std::string_view button) const = 0;
};

// The one challenge: when the venue admits it, shows the fight screen afresh, writes
// the opponent's set-up into it, takes the charge where there is one and closes the
// location. The hub stays hidden.
void challenge(const OpponentEntry& entry, ChallengeVenue& venue, Navigator& navigator);

}  // namespace varnok

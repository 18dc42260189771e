/*
 * Pure arithmetic: the caller stores the returned width.
 */
#include "locations/progress_bar.h"

namespace varnok {

ProgressStep lengthen(float width) {
    const float grown = width + progress::kStep;
    // From 15, 84 clicks give 1695; the 85th makes 1715 and pays.
    if (grown < progress::kThreshold) return {grown, false};
    return {0, true};
}

}  // namespace varnok

/*
 * Hands out one shared clock-based random source, made on the first call.
 */
#include "form/clock_random_source.h"
#include "web/page_random.h"

namespace varnok {

RandomSource& pageRandomSource() {
    static ClockRandomSource clock;
    return clock;
}

}  // namespace varnok

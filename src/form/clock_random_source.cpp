#include "form/clock_random_source.h"

#include <chrono>

namespace varnok {

ClockRandomSource::ClockRandomSource() { reseed(); }

double ClockRandomSource::next() {
    // 53 random bits scaled into [0, 1): never 1, unlike some
    // uniform_real_distribution implementations at the top of the range.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandomSource::reseed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}

}  // namespace varnok

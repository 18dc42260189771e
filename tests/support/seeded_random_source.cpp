#include "support/seeded_random_source.h"

namespace varnok::testing {

SeededRandomSource::SeededRandomSource(std::uint64_t seed, bool keepDraws)
    : seeds_(seed), engine_(seeds_()), keepDraws_(keepDraws) {}

double SeededRandomSource::next() {
    // The top 53 bits: every double in [0, 1) a multiple of 2^-53, never 1.
    const double r = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    if (keepDraws_) drawn_.push_back(r);
    return r;
}

void SeededRandomSource::reseed() { engine_.seed(seeds_()); }

}  // namespace varnok::testing

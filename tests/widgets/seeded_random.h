#pragma once

#include <random>

#include "form/random_source.h"

namespace varnok::widget_tests {

// The same draws on every run, so that pictures and tours repeat exactly; re-seeding
// starts the sequence again.
class SeededRandom final : public RandomSource {
public:
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void reseed() override { engine_.seed(kSeed); }

private:
    static constexpr std::uint64_t kSeed = 20261222;
    std::mt19937_64 engine_{kSeed};
};

}  // namespace varnok::widget_tests

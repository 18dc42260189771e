#pragma once

#include <random>
#include <vector>

#include "form/random_source.h"

namespace varnok::widget_tests {

// The same draws on every run, so that pictures and tours repeat exactly; re-seeding
// starts the sequence again. Every draw is kept, so a run can be replayed.
class SeededRandom final : public RandomSource {
public:
    double next() override {
        const double r = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        drawn.push_back(r);
        return r;
    }
    void reseed() override { engine_.seed(kSeed); }
    std::vector<double> drawn;

private:
    static constexpr std::uint64_t kSeed = 20261222;
    std::mt19937_64 engine_{kSeed};
};

}  // namespace varnok::widget_tests

#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "form/random_source.h"

namespace varnok::testing {

// Draws from a sequence the seed fixes, so that a run repeats exactly; each re-seed
// starts the next sequence of the same chain. Every draw is kept, so a run can be
// replayed through the driver.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed, bool keepDraws = false);

    double next() override;
    void reseed() override;

    const std::vector<double>& drawn() const { return drawn_; }

private:
    std::mt19937_64 seeds_;
    std::mt19937_64 engine_;
    bool keepDraws_;
    std::vector<double> drawn_;
};

}  // namespace varnok::testing

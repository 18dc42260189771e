/*
 * Supplies random doubles from 0 up to but excluding 1, from a clock-seeded Mersenne Twister.
 */
#pragma once

#include <cstdint>
#include <random>

#include "form/random_source.h"

namespace varnok {

class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace varnok

#pragma once

namespace varnok {

// The game's one source of uniform random numbers; every screen draws from the
// same sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // 0 <= r < 1
    virtual void reseed() = 0;  // a fresh sequence, seeded from the clock
};

// floor(r * n) + b: each whole number from b to b + n - 1 with equal chance.
int draw(RandomSource& random, int n, int b);

}  // namespace varnok

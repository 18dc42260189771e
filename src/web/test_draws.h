#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "form/clock_random_source.h"

namespace varnok {

// The clock's draws, with numbers queued by the browser tests taken first, in order, so
// that a test can play a fight it knows the end of. Re-seeding leaves the queue alone.
// Linked only into the browser tests' module.
class TestDrawsRandomSource final : public RandomSource {
public:
    double next() override;
    void reseed() override { clock_.reseed(); }

    // Queues the space-separated numbers of `text` (each 0 <= r < 1); the count queued,
    // or -1, queueing none, when one of them is not such a number.
    int enqueue(std::string_view text);

private:
    ClockRandomSource clock_;
    std::deque<double> queued_;
};

}  // namespace varnok

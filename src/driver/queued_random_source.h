#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "form/random_source.h"

namespace varnok {

// Thrown when a draw is needed and no number is queued: a script that does not
// supply its draws cannot go on.
struct RandomQueueEmpty : std::runtime_error {
    RandomQueueEmpty() : std::runtime_error("a random draw was needed and the queue is empty") {}
};

// Draws that a script supplies in advance, so that a run is exactly repeatable.
class QueuedRandomSource final : public RandomSource {
public:
    explicit QueuedRandomSource(std::function<void()> onReseed = {}) : onReseed_(std::move(onReseed)) {}

    void enqueue(double r) { queue_.push_back(r); }
    std::size_t left() const { return queue_.size(); }

    double next() override;
    // Re-seeding leaves the queue alone; it is only reported.
    void reseed() override;

private:
    std::deque<double> queue_;
    std::function<void()> onReseed_;
};

}  // namespace varnok

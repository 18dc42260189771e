/*
 * Hands out queued draws first in, first out, and throws once none is left.
 */
#include "driver/queued_random_source.h"

namespace varnok {

double QueuedRandomSource::next() {
    if (queue_.empty()) throw RandomQueueEmpty();
    const double r = queue_.front();
    queue_.pop_front();
    return r;
}

void QueuedRandomSource::reseed() {
    if (onReseed_) onReseed_();
}

}  // namespace varnok

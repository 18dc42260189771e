#pragma once

#include "form/random_source.h"

namespace varnok {

// The random source the page's game draws from: the clock's, as every player gets. The
// browser tests' module links its own in its place, one that takes queued draws first.
RandomSource& pageRandomSource();

}  // namespace varnok

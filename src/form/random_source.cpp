/*
 * Scales a uniform number: n 6, b 1 and 0.5 give 4.
 */
#include "form/random_source.h"

#include <cmath>

namespace varnok {

int draw(RandomSource& random, int n, int b) { return static_cast<int>(std::floor(random.next() * n)) + b; }

}  // namespace varnok

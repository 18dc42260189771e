#include <gtest/gtest.h>

#include "driver/queued_random_source.h"
#include "form/random_source.h"
#include "support/wanted_draw.h"

namespace varnok::testing {
namespace {

// floor(r * n) + b at the edges of [0, 1), and the tests' way back from a wanted draw.
TEST(Draw, FloorOfRTimesNPlusBase) {
    struct Case {
        double r;
        int n;
        int b;
        int drawn;
    };
    const Case cases[] = {
        {0.0, 100, 1, 1}, {0.0099, 100, 1, 1}, {0.01, 100, 1, 2}, {0.9999999, 100, 1, 100},
        {0.0, 4, 1, 1},   {0.75, 4, 1, 4},     {0.0, 5, 16, 16},  {0.99, 5, 16, 20},
    };
    QueuedRandomSource random;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        random.enqueue(c.r);
        EXPECT_EQ(draw(random, c.n, c.b), c.drawn);
    }
    for (const auto& [n, b] : {std::pair{100, 1}, {4, 1}, {5, 16}, {5, 26}}) {
        for (int wanted = b; wanted < b + n; ++wanted) {
            random.enqueue(drawFor(wanted, n, b));
            EXPECT_EQ(draw(random, n, b), wanted) << n << " " << b;
        }
    }
}

}  // namespace
}  // namespace varnok::testing

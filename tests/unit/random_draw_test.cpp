/*
 * Checks both directions between a random number and a drawn integer, then the parsing of text
 * into such numbers. Table cases compare results with hand-worked values, and a loop sends each
 * wanted draw through drawFor and draw to see it return unchanged.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "driver/queued_random_source.h"
#include "form/queued_draws.h"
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
    // With n = 5 and b = 16, r = 0.99 gives floor(4.95) + 16 = 20, the top of the range.
    const Case cases[] = {
        {0.0, 100, 1, 1}, {0.0099, 100, 1, 1}, {0.01, 100, 1, 2}, {0.9999999, 100, 1, 100},
        {0.0, 4, 1, 1},   {0.75, 4, 1, 4},     {0.0, 5, 16, 16},  {0.99, 5, 16, 20},
    };
    // Shared by both loops: each enqueue is matched by one draw, so a number left over would shift
    // later results.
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

// The numbers a script or a test queues: each 0 <= r < 1, or none of them at all.
TEST(QueuedDraws, ReadAllOrNone) {
    struct Case {
        std::string_view text;
        std::vector<double> read;  // after the 0.5 queued before
        std::string_view bad;
    };
    // Only spaces separate numbers here, so a tab stays inside the rejected word. 1e-400 is too
    // small for a double, while 2e-320 still fits as a subnormal.
    const Case cases[] = {
        {"0.25 0 0.999", {0.5, 0.25, 0, 0.999}, ""},
        {"", {0.5}, ""},
        {"  0.1   0.2 ", {0.5, 0.1, 0.2}, ""},
        {"0.3 1", {0.5}, "1"},
        {"0.3 -0.1", {0.5}, "-0.1"},
        {"0.3 abc 0.4", {0.5}, "abc"},
        {"0.3x", {0.5}, "0.3x"},
        {"0.3\t0.4", {0.5}, "0.3\t0.4"},
        {"nan", {0.5}, "nan"},
        {"1e-3", {0.5, 0.001}, ""},
        {"0x1p-1", {0.5}, "0x1p-1"},
        {"+0.1", {0.5}, "+0.1"},
        {"1e-400", {0.5}, "1e-400"},
        {".5 2e-320", {0.5, 0.5, 2e-320}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<double> draws = {0.5};
        std::string_view bad;
        // An empty bad word doubles as the expected success.
        EXPECT_EQ(readDraws(c.text, draws, bad), c.bad.empty());
        EXPECT_EQ(draws, c.read);
        EXPECT_EQ(bad, c.bad);
    }
}

}  // namespace
}  // namespace varnok::testing

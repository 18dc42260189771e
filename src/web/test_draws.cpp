/*
 * One function-local source serves both the program's draws and the exported queue call, so
 * numbers queued from the page come out of the next draws made.
 */
#include "web/test_draws.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "form/queued_draws.h"
#include "web/page_random.h"

namespace varnok {

double TestDrawsRandomSource::next() {
    if (queued_.empty()) return clock_.next();
    const double r = queued_.front();
    queued_.pop_front();
    return r;
}

int TestDrawsRandomSource::enqueue(std::string_view text) {
    std::vector<double> draws;
    std::string_view bad;
    // Parsed into a local list first, so a bad number late in the text leaves the queue untouched.
    if (!readDraws(text, draws, bad)) return -1;
    queued_.insert(queued_.end(), draws.begin(), draws.end());
    return static_cast<int>(draws.size());
}

namespace {

// Built on first use, so neither caller depends on static initialisation order.
TestDrawsRandomSource& testDraws() {
    static TestDrawsRandomSource draws;
    return draws;
}

}  // namespace

RandomSource& pageRandomSource() { return testDraws(); }

}  // namespace varnok

// The browser tests queue their draws here; the player's module has no such call.
extern "C" EMSCRIPTEN_KEEPALIVE int varnok_queue_draws(const char* text) { return varnok::testDraws().enqueue(text); }

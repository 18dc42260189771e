#include "web/test_draws.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <vector>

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
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty()) continue;
        double r = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), r);
        if (error != std::errc() || end != word.data() + word.size() || !(r >= 0 && r < 1)) return -1;
        draws.push_back(r);
    }
    queued_.insert(queued_.end(), draws.begin(), draws.end());
    return static_cast<int>(draws.size());
}

namespace {

TestDrawsRandomSource& testDraws() {
    static TestDrawsRandomSource draws;
    return draws;
}

}  // namespace

RandomSource& pageRandomSource() { return testDraws(); }

}  // namespace varnok

// The browser tests queue their draws here; the player's module has no such call.
extern "C" EMSCRIPTEN_KEEPALIVE int varnok_queue_draws(const char* text) { return varnok::testDraws().enqueue(text); }

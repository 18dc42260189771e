#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_store.h"
#include "driver/queued_random_source.h"
#include "game/game.h"
#include "support/recorded_messages.h"

namespace varnok::testing {

// A whole game with the script's doubles behind it.
class GameTest : public ::testing::Test {
protected:
    RecordedMessages messages;
    RecordedEnd programEnd;
    QueuedRandomSource random{[this] { ++reseeds; }};
    MemoryStore store;
    int reseeds = 0;
    // Declared last because it is built from the four doubles above: they exist before it and are
    // destroyed after it.
    Game game{Services{random, messages, store, programEnd}};

    Form& hub() { return game.hub().form(); }
    std::string hubText(std::string_view control) { return hub().text(control); }
    std::string visible() { return game.visibleForm() ? game.visibleForm()->name() : std::string(); }
    void click(std::string_view control) {
        const Outcome done = game.click(control);
        ASSERT_TRUE(done.ok) << done.error;
    }
};

}  // namespace varnok::testing

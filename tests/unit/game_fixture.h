#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/memory_store.h"
#include "driver/queued_random_source.h"
#include "game/game.h"

namespace varnok::testing {

class RecordedMessages final : public MessageSink {
public:
    void show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class RecordedEnd final : public ProgramEnd {
public:
    void end() override { ++ends; }
    int ends = 0;
};

// A whole game with the script's doubles behind it.
class GameTest : public ::testing::Test {
protected:
    RecordedMessages messages;
    RecordedEnd programEnd;
    QueuedRandomSource random{[this] { ++reseeds; }};
    MemoryStore store;
    int reseeds = 0;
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

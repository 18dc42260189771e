#pragma once

#include <string>
#include <vector>

#include "form/message_sink.h"
#include "form/program_end.h"

namespace varnok::testing {

// The message boxes the game would have shown, in order.
class RecordedMessages final : public MessageSink {
public:
    void show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// How many times the game asked to end.
class RecordedEnd final : public ProgramEnd {
public:
    void end() override { ++ends; }
    int ends = 0;
};

}  // namespace varnok::testing

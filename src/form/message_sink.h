#pragma once

#include <string>

namespace varnok {

// A modal message to the player: titled "Varnok", one OK button, no icon.
// Returns once the player has answered it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& text) = 0;
};

}  // namespace varnok

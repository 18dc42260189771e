#pragma once

#include "platform/message_sink.h"
#include "platform/program_end.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"

namespace varnok {

// The platform's services, as the game's rules reach them.
struct Services {
    RandomSource& random;
    MessageSink& messages;
    SettingsStore& store;
    ProgramEnd& programEnd;
};

}  // namespace varnok

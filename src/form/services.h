#pragma once

#include "form/message_sink.h"
#include "form/program_end.h"
#include "form/random_source.h"
#include "form/settings_store.h"

namespace varnok {

// The platform's services, as the game's rules reach them.
struct Services {
    RandomSource& random;
    MessageSink& messages;
    SettingsStore& store;
    ProgramEnd& programEnd;
};

}  // namespace varnok

#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "driver/queued_random_source.h"
#include "form/message_sink.h"
#include "form/program_end.h"
#include "form/settings_store.h"
#include "game/game.h"

namespace varnok {

// Plays the game from a script, one command a line, answering each with one JSON
// line and reporting messages, re-seeds and the end of the game as events.
class DriverSession {
public:
    enum class Next { Go, Stop, QueueEmpty };

    DriverSession(std::ostream& out, SettingsStore& store);

    Next run(std::string_view line);

private:
    class Messages final : public MessageSink {
    public:
        explicit Messages(std::ostream& out) : out_(out) {}
        void show(const std::string& text) override;

    private:
        std::ostream& out_;
    };

    class End final : public ProgramEnd {
    public:
        explicit End(std::ostream& out) : out_(out) {}
        void end() override;
        bool ended = false;

    private:
        std::ostream& out_;
    };

    // `args` is everything after the command; `arg` and `rest` its two parts.
    std::string execute(std::string_view command, std::string_view args, std::string_view arg, std::string_view rest,
                        bool hasRest);
    // Commands that name something: (argument, rest of the line, whether there was a rest).
    std::string get(std::string_view target, std::string_view, bool);
    std::string set(std::string_view target, std::string_view text, bool);
    std::string click(std::string_view target, std::string_view, bool);
    std::string select(std::string_view target, std::string_view, bool);
    std::string type(std::string_view target, std::string_view text, bool);
    std::string store(std::string_view section, std::string_view rest, bool hasRest);
    std::string storeDelete(std::string_view section, std::string_view key, bool);
    std::string queue(std::string_view numbers);
    Control* target(std::string_view name, std::string& error);

    std::ostream& out_;
    SettingsStore& store_;
    Messages messages_;
    End end_;
    QueuedRandomSource random_;
    Game game_;
};

}  // namespace varnok

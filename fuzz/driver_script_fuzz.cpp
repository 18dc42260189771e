// A driver script, whatever its bytes: every line that is not blank or a comment gets
// exactly one reply, after the events it caused, each one JSON object on one line.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "driver/driver_session.h"
#include "driver/memory_store.h"
#include "fuzz_check.h"
#include "json_line.h"

namespace {

// One trailing carriage return is dropped first, so a line of a CRLF script counts as blank when
// only spaces and tabs are left. The '#' must be the very first character: an indented one does
// not make a comment. An empty line is settled by the first test, so front() is never called on
// it.
bool isBlankOrComment(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    varnok::MemoryStore store;
    std::ostringstream out;
    varnok::DriverSession session(out, store);

    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        // The last line may lack its newline; start then goes past the size and ends the loop. A
        // script of "a\n\nb" runs as three lines: "a", "" and "b".
        if (end == std::string_view::npos) end = script.size();
        const std::string_view line = script.substr(start, end - start);
        start = end + 1;

        // Emptied before each run, so that what is printed belongs to this line alone.
        out.str({});
        const auto next = session.run(line);
        const std::string printed = out.str();

        int replies = 0;
        bool replyLast = false;
        std::size_t from = 0;
        while (from < printed.size()) {
            const std::size_t newline = printed.find('\n', from);
            FUZZ_CHECK(newline != std::string::npos, "output does not end its line: %s", printed.c_str());
            const std::string_view reply(printed.data() + from, newline - from);
            from = newline + 1;
            const varnok::fuzz::JsonLine json = varnok::fuzz::readJsonLine(reply);
            FUZZ_CHECK(json.object, "not one JSON object: %.*s", static_cast<int>(reply.size()), reply.data());
            replies += json.event ? 0 : 1;
            // Holds the kind of the latest object read, so an event after the reply turns it false
            // again.
            replyLast = !json.event;
        }
        if (isBlankOrComment(line)) {
            FUZZ_CHECK(printed.empty(), "a blank or comment line got a reply: %s", printed.c_str());
        } else {
            FUZZ_CHECK(replies == 1 && replyLast, "%d replies to one line: %s", replies, printed.c_str());
        }
        // Anything but Go ends the script, after this line's own output has been checked.
        if (next != varnok::DriverSession::Next::Go) break;
    }
    return 0;
}

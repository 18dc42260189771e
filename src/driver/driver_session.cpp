/*
 * Plays a game from script lines and answers in JSON lines. run() cleans and splits a line,
 * execute() picks the handler by the first word, and the handler acts on the game, a control, the
 * draw queue or the store and returns its reply as text. Messages, re-seeds and the end of the
 * game are written to the same stream the moment they happen, so they come out before the reply of
 * the command that caused them.
 */
#include "driver/driver_session.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "form/look_fields.h"
#include "form/queued_draws.h"
#include "form/utf8.h"
#include "json/json_object.h"

namespace varnok {
namespace {

std::string ok() { return json::Object().add("ok", true).str(); }
std::string error(std::string_view why) { return json::Object().add("error", why).str(); }

std::string event(std::string_view name) { return json::Object().add("event", name).str(); }

// Splits off the text before the first single space; `rest` is what follows it.
std::string_view splitWord(std::string_view text, std::string_view& rest, bool& hadSpace) {
    // Only one space is taken, so further spaces stay in `rest`: "a  b" gives "a" and " b".
    // hadSpace tells "a" from "a ", which both leave `rest` empty; store() needs that difference.
    const std::size_t space = text.find(' ');
    hadSpace = space != std::string_view::npos;
    rest = hadSpace ? text.substr(space + 1) : std::string_view();
    return text.substr(0, space);
}

// The fields of a control's look that `get` reports: what the rules change.
bool reported(std::string_view key, ControlKind kind) {
    static constexpr std::string_view kReported[] = {"text", "visible", "enabled", "left", "top", "width", "height"};
    if (key == "checked") return kind == ControlKind::Option;
    return std::find(std::begin(kReported), std::end(kReported), key) != std::end(kReported);
}

}  // namespace

void DriverSession::Messages::show(const std::string& text) {
    out_ << json::Object().add("event", "message").add("text", text).str() << '\n';
}

void DriverSession::End::end() {
    // Only marks the end; run() still prints the command's reply before it returns Stop.
    ended = true;
    out_ << event("exit") << '\n';
}

// Members are built in the order the class declares them, so game_ comes last and finds its
// services ready. The lambda refers to the stream itself, not to the parameter, and stays valid
// after the constructor returns.
DriverSession::DriverSession(std::ostream& out, SettingsStore& store)
    : out_(out),
      store_(store),
      messages_(out),
      end_(out),
      random_([&out] { out << event("reseed") << '\n'; }),
      game_(Services{random_, messages_, store_, end_}) {}

DriverSession::Next DriverSession::run(std::string_view rawLine) {
    // This copy has to live until the reply is made, since the command and its arguments are views
    // into it.
    std::string line = utf8::sanitise(rawLine);
    // A script with CRLF line ends would otherwise carry the '\r' into its last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line of nothing but spaces is as blank as an empty one.
    if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') return Next::Go;

    std::string_view afterCommand;
    std::string_view rest;
    bool hasArg = false;
    bool hasRest = false;
    // For "store save1 name Bob" the command is "store", afterCommand "save1 name Bob", arg
    // "save1" and rest "name Bob".
    const std::string_view command = splitWord(line, afterCommand, hasArg);
    const std::string_view arg = splitWord(afterCommand, rest, hasRest);

    std::string reply;
    try {
        reply = execute(command, afterCommand, arg, rest, hasRest);
    } catch (const RandomQueueEmpty& empty) {
        // The error line takes the place of the reply; nothing here takes back events already
        // printed or changes already made.
        out_ << error(empty.what()) << '\n';
        out_.flush();
        return Next::QueueEmpty;
    }
    out_ << reply << '\n';
    out_.flush();
    // The command "exit" stops the run without an exit event; end_.ended catches a game that ended
    // itself.
    if (command == "exit" || end_.ended) return Next::Stop;
    return Next::Go;
}

std::string DriverSession::execute(std::string_view command, std::string_view args, std::string_view arg,
                                   std::string_view rest, bool hasRest) {
    if (command == "screen") {
        Form* form = game_.visibleForm();
        if (form == nullptr) return error("no screen is visible");
        return json::Object().add("screen", form->name()).add("caption", form->caption()).str();
    }
    if (command == "exit") return ok();
    if (command == "rand-left") return json::Object().add("left", random_.left()).str();
    if (command == "rand") return queue(args);
    // Told apart before the argument is looked at, so a typo is reported as one.
    using Handler = std::string (DriverSession::*)(std::string_view, std::string_view, bool);
    static constexpr std::pair<std::string_view, Handler> kWithArgument[] = {
        {"get", &DriverSession::get},
        {"set", &DriverSession::set},
        {"click", &DriverSession::click},
        {"select", &DriverSession::select},
        {"type", &DriverSession::type},
        {"store", &DriverSession::store},
        {"store-del", &DriverSession::storeDelete},
    };
    const auto* found = std::find_if(std::begin(kWithArgument), std::end(kWithArgument),
                                     [&](const auto& entry) { return entry.first == command; });
    if (found == std::end(kWithArgument)) return error("unknown command " + std::string(command));
    // Two spaces after the command also lead here, because arg is then empty.
    if (arg.empty()) return error("missing argument to " + std::string(command));
    return (this->*found->second)(arg, rest, hasRest);
}

std::string DriverSession::click(std::string_view name, std::string_view, bool) {
    const Outcome done = game_.click(name);
    return done.ok ? ok() : error(done.error);
}

std::string DriverSession::select(std::string_view name, std::string_view, bool) {
    const Outcome done = game_.select(name);
    return done.ok ? ok() : error(done.error);
}

std::string DriverSession::type(std::string_view name, std::string_view text, bool) {
    std::string kept;
    const Outcome done = game_.type(name, text, &kept);
    return done.ok ? json::Object().add("ok", true).add("text", kept).str() : error(done.error);
}

Control* DriverSession::target(std::string_view name, std::string& why) {
    Form* form = nullptr;
    // The first dot splits the name, so "a.b.c" means control "b.c" on screen "a"; without a dot
    // the visible screen is searched.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        form = game_.visibleForm();
        if (form == nullptr) {
            why = "no screen is visible";
            return nullptr;
        }
    } else {
        // Has to be cut out before the next line shortens `name`.
        const std::string_view screen = name.substr(0, dot);
        name = name.substr(dot + 1);
        form = game_.findForm(screen);
        if (form == nullptr) {
            why = "screen " + std::string(screen) + " is not open";
            return nullptr;
        }
    }
    // find() comes first so that an unknown name gives an error reply and does not reach
    // control().
    if (form->find(name) == nullptr) {
        why = "no control " + std::string(name) + " on " + form->name();
        return nullptr;
    }
    return &form->control(name);
}

std::string DriverSession::get(std::string_view name, std::string_view, bool) {
    std::string why;
    const Control* c = target(name, why);
    if (c == nullptr) return error(why);
    json::Object reply;
    reply.add("name", c->name).add("kind", kindName(c->kind));
    visitLook(*c, [&](std::string_view key, auto value) {
        // A field given as nullptr has no value and is left out; the test is made at compile time,
        // separately for each value type.
        if constexpr (!std::is_same_v<decltype(value), std::nullptr_t>) {
            if (reported(key, c->kind)) reply.add(key, value);
        }
    });
    return reply.str();
}

std::string DriverSession::set(std::string_view name, std::string_view text, bool) {
    std::string why;
    Control* c = target(name, why);
    if (c == nullptr) return error(why);
    // Writes the field directly, without going through game_.type(). With no text after the name,
    // the control's text becomes empty.
    c->text = std::string(text);
    return ok();
}

std::string DriverSession::queue(std::string_view numbers) {
    std::vector<double> draws;
    std::string_view bad;
    // The whole list is read before the first draw is queued, so one bad number leaves the queue
    // as it was. The count in the reply is this line's draws, not all that wait.
    if (!readDraws(numbers, draws, bad)) return error("not a number from 0 to below 1: " + std::string(bad));
    for (double r : draws) random_.enqueue(r);
    return json::Object().add("ok", true).add("queued", draws.size()).str();
}

std::string DriverSession::store(std::string_view section, std::string_view rest, bool hasRest) {
    if (!hasRest || rest.empty()) return error("missing key");
    std::string_view value;
    bool writing = false;
    // A rest of "name" reads the key, "name Bob Smith" stores "Bob Smith", and "name " with its
    // trailing space stores an empty value.
    const std::string_view key = splitWord(rest, value, writing);
    if (key.empty()) return error("missing key");
    if (!writing) {
        // An absent key is answered with null, which keeps it apart from a stored empty text.
        const auto stored = store_.read(section, key);
        return stored ? json::Object().add("value", *stored).str() : json::Object().addNull("value").str();
    }
    if (store_.write(section, {{std::string(key), std::string(value)}}) != StoreOutcome::Done)
        return error("the store could not be written");
    return ok();
}

std::string DriverSession::storeDelete(std::string_view section, std::string_view key, bool) {
    // The key is the whole rest of the line, spaces included, whereas store() ends it at the first
    // space.
    if (key.empty()) return error("missing key");
    if (store_.remove(section, key) != StoreOutcome::Done) return error("the store could not be written");
    return ok();
}

}  // namespace varnok

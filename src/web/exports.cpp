// The functions the page calls (ccall/cwrap). Texts are UTF-8; a returned text stays
// valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/game.h"
#include "json/json_text.h"
#include "store/store_text.h"
#include "web/browser_host.h"
#include "web/browser_store.h"
#include "web/form_json.h"
#include "web/page_random.h"
#include "web/page_services.h"
#include "web/saves_check.h"

namespace varnok {
namespace {

struct BrowserGame {
    BrowserGame() {
        game.screens().addObserver(screens);
        // The hub was shown as the game was made, before the page could be told.
        if (Screen* hub = game.screens().visible()) screens.shown(*hub);
    }
    ~BrowserGame() { game.screens().removeObserver(screens); }
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    host::PageSaves saves;
    BrowserStore store{saves};
    RandomSource& random = pageRandomSource();
    PageMessages messages;
    PageEnd end;
    PageScreens screens;
    Game game{Services{random, messages, store, end}};
};

std::unique_ptr<BrowserGame> running;
// The form as the page last drew it, so that a click sends only what it changed.
SentForm sent;
// A click waiting on the page (a message box, the saves): as under a modal box in the
// window, nothing else is done until it ends.
bool clicking = false;

std::string outcomeJson(const Outcome& outcome) {
    if (outcome.ok) return R"({"ok":true})";
    JsonText out;
    out.raw(R"({"ok":false,"error":)");
    out.string(outcome.error);
    out.raw('}');
    return out.str();
}

// Why the player's action cannot be taken now; empty when it can.
const char* notNow() {
    if (!running) return "the game has not started";
    if (running->end.ended()) return "the game has ended";
    if (clicking) return "a click is still running";
    return "";
}

const char* kept(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

}  // namespace
}  // namespace varnok

using namespace varnok;

extern "C" {

EMSCRIPTEN_KEEPALIVE void varnok_start() {
    if (!running) running = std::make_unique<BrowserGame>();
}

EMSCRIPTEN_KEEPALIVE const char* varnok_form() {
    static std::string buffer;
    const Form* form = running ? running->game.visibleForm() : nullptr;
    return kept(buffer, form ? formJson(*form) : "null");
}

// The page's view of the visible form: with `afresh` (a view newly made or shown again,
// a draw the page let go), the whole form; else what changed since the last answer.
EMSCRIPTEN_KEEPALIVE const char* varnok_form_changes(int afresh) {
    static std::string buffer;
    const Form* form = running ? running->game.visibleForm() : nullptr;
    if (afresh != 0 || !form) sent = SentForm{};
    return kept(buffer, form ? formChangesJson(*form, sent) : "null");
}

EMSCRIPTEN_KEEPALIVE const char* varnok_click(const char* name) {
    static std::string buffer;
    if (*notNow() != '\0') return kept(buffer, outcomeJson(Outcome::refused(notNow())));
    clicking = true;
    const Outcome done = running->game.click(name);
    clicking = false;
    return kept(buffer, outcomeJson(done));
}

EMSCRIPTEN_KEEPALIVE const char* varnok_select(const char* name) {
    static std::string buffer;
    if (*notNow() != '\0') return kept(buffer, outcomeJson(Outcome::refused(notNow())));
    return kept(buffer, outcomeJson(running->game.select(name)));
}

// The text the box kept; when the typing is refused (no such box, a click still
// waiting, the game ended), the box's text as it stands.
EMSCRIPTEN_KEEPALIVE const char* varnok_type(const char* name, const char* text) {
    static std::string buffer;
    if (*notNow() == '\0') {
        std::string typed;
        if (running->game.type(name, text, &typed).ok) return kept(buffer, std::move(typed));
    }
    const Form* form = running ? running->game.visibleForm() : nullptr;
    const Control* box = form ? form->find(name) : nullptr;
    return kept(buffer, box ? box->text : "");
}

// The bytes of a file offered for import, as read: at most varnok_saves_limit() + 1 of
// them (a longer file is refused alike), so the call's stack holds no more.
EMSCRIPTEN_KEEPALIVE const char* varnok_check_saves(const char* bytes, int length) {
    static std::string buffer;
    const SavesCheck check = checkSaves(std::string_view(bytes, static_cast<std::size_t>(std::max(length, 0))));
    JsonText out;
    if (check.refusal == SavesCheck::Refusal::None) {
        out.raw(R"({"ok":true,"loadable":)");
        out.number(check.loadable);
    } else {
        out.raw(R"({"ok":false,"why":)");
        out.string(refusalName(check.refusal));
    }
    out.raw('}');
    return kept(buffer, out.str());
}

EMSCRIPTEN_KEEPALIVE int varnok_saves_limit() { return static_cast<int>(kMaxStoreBytes); }

// Why the last save or removal failed ("quota", "refused", "unreadable", "toolarge",
// "notwritable"), empty when it was made: the page tells the cause beside the game's
// own message.
EMSCRIPTEN_KEEPALIVE const char* varnok_store_failure() {
    return running ? failureName(running->store.lastFailure()) : "";
}

}  // extern "C"

#include "web/browser_host.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// clang-format off
// Texts cross as UTF-8 pointers and lengths. A text handed back from the page is made
// with malloc and freed here.

EM_ASYNC_JS(void, varnok_host_show_message, (const char* text, int length),
            { await Module.varnokHost.showMessage(UTF8ToString(text, length)); });

EM_JS(void, varnok_host_screen, (const char* event, int eventLength, const char* name, int nameLength),
      { Module.varnokHost.screen(UTF8ToString(event, eventLength), UTF8ToString(name, nameLength)); });

EM_JS(void, varnok_host_exit, (), { Module.varnokHost.exitGame(); });

EM_ASYNC_JS(int, varnok_host_lock, (), {
    try {
        return (await Module.varnokHost.lockSaves()) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, varnok_host_unlock, (), { Module.varnokHost.unlockSaves(); });

// 0 for saves that cannot be read; else a text whose first character says whether
// anything is kept ("-" nothing yet, "+" the text that follows).
EM_ASYNC_JS(char*, varnok_host_load, (), {
    try {
        const kept = await Module.varnokHost.loadSaves();
        if (!kept || kept.error) return 0;
        const text = kept.text == null ? "-" : "+" + kept.text;
        const size = lengthBytesUTF8(text) + 1;
        const bytes = _malloc(size);
        stringToUTF8(text, bytes, size);
        return bytes;
    } catch (e) {
        return 0;
    }
});

// 0 stored, 1 over the quota, 2 refused.
EM_ASYNC_JS(int, varnok_host_store, (const char* text, int length), {
    try {
        const done = await Module.varnokHost.storeSaves(UTF8ToString(text, length));
        if (done && done.ok) return 0;
        return done && done.why == "quota" ? 1 : 2;
    } catch (e) {
        return e && e.name == "QuotaExceededError" ? 1 : 2;
    }
});

// clang-format on

namespace {

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

namespace varnok::host {

void showMessage(const std::string& text) { varnok_host_show_message(text.data(), lengthOf(text)); }

void tellScreen(std::string_view event, std::string_view name) {
    varnok_host_screen(event.data(), lengthOf(event), name.data(), lengthOf(name));
}

void exitGame() { varnok_host_exit(); }

bool PageSaves::lock() { return varnok_host_lock() != 0; }

void PageSaves::unlock() { varnok_host_unlock(); }

SavesHost::Loaded PageSaves::load() {
    const std::unique_ptr<char, decltype(&std::free)> kept(varnok_host_load(), &std::free);
    if (!kept) return {Kept::Unreadable, {}};
    if (kept.get()[0] == '-') return {Kept::Absent, {}};
    return {Kept::Read, std::string(kept.get() + 1)};
}

SavesHost::Stored PageSaves::store(const std::string& text) {
    switch (varnok_host_store(text.data(), lengthOf(text))) {
    case 0: return Stored::Done;
    case 1: return Stored::Quota;
    default: return Stored::Refused;
    }
}

}  // namespace varnok::host

/*
 * Joins the game to its window, then pumps messages until the quit message, whose code becomes the
 * exit status. The window is handed to the services last, since it can only be built once the game
 * exists.
 */
#include "win32/windowed_game.h"

namespace varnok::win32 {

WindowedGame::WindowedGame(RandomSource& random, SettingsStore& store)
    : game_(Services{random, messages_, store, programEnd_}), window_(game_) {
    messages_.setOwner(window_.handle());
    messages_.setBeforeShow([this] { window_.refresh(); });
    programEnd_.setWindow(&window_);
}

int WindowedGame::run() {
    window_.show();
    MSG message;
    for (;;) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        // GetMessageW returns -1 on failure, leaving no message to dispatch.
        if (got < 0) return 1;
        if (window_.takeKey(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace varnok::win32

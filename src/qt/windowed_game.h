#pragma once

#include "form/random_source.h"
#include "form/settings_store.h"
#include "game/game.h"
#include "qt/game_window.h"
#include "qt/qt_message_box.h"
#include "qt/qt_program_end.h"

namespace varnok {

// The game in its window, wired once: its message boxes open over the window, which
// first shows the state of the moment, and "Выход" closes the window and ends the
// event loop. The random source and the store are the caller's choice.
class WindowedGame {
public:
    // Throws DesignError when a screen's design is faulty, before any window exists.
    WindowedGame(RandomSource& random, SettingsStore& store);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    Game& game() { return game_; }
    GameWindow& window() { return window_; }
    const GameWindow& window() const { return window_; }

private:
    QtMessageBox messages_;
    QtProgramEnd programEnd_;
    Game game_;
    GameWindow window_;
};

}  // namespace varnok

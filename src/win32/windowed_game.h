#pragma once

#include "form/random_source.h"
#include "form/settings_store.h"
#include "game/game.h"
#include "win32/game_window.h"
#include "win32/win32_message_box.h"
#include "win32/win32_program_end.h"

namespace varnok::win32 {

// The game in its window, wired once: its message boxes open over the window, which
// first shows the state of the moment, and "Выход" hides the window and ends the
// message loop. The random source and the store are the caller's choice.
class WindowedGame {
public:
    // Throws DesignError when a screen's design is faulty, before any window exists.
    WindowedGame(RandomSource& random, SettingsStore& store);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    GameWindow& window() { return window_; }
    // Runs the window's messages until the game ends; the program's exit status.
    int run();

private:
    Win32MessageBox messages_;
    Win32ProgramEnd programEnd_;
    Game game_;
    GameWindow window_;
};

}  // namespace varnok::win32

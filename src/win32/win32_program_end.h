/*
 * Passes the program's end on to the window's closeForGood; until a window is set, ending does
 * nothing.
 */
#pragma once

#include "form/program_end.h"
#include "win32/game_window.h"

namespace varnok::win32 {

class Win32ProgramEnd final : public ProgramEnd {
public:
    void setWindow(GameWindow* window) { window_ = window; }
    void end() override {
        if (window_ != nullptr) window_->closeForGood();
    }

private:
    GameWindow* window_ = nullptr;
};

}  // namespace varnok::win32

/*
 * Ends the program: closes the window if it still exists, then asks the event loop to quit; exit()
 * itself returns to its caller.
 */
#pragma once

#include <QCoreApplication>
#include <QPointer>

#include "form/program_end.h"
#include "qt/game_window.h"

namespace varnok {

class QtProgramEnd final : public ProgramEnd {
public:
    void setWindow(GameWindow* window) { window_ = window; }
    void end() override {
        if (window_) window_->closeForGood();
        QCoreApplication::exit(0);
    }

private:
    QPointer<GameWindow> window_;
};

}  // namespace varnok

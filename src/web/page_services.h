#pragma once

#include "form/message_sink.h"
#include "form/program_end.h"
#include "game/screen_observer.h"

namespace varnok {

// The message box is the page's modal dialog; the game waits for its OK.
class PageMessages final : public MessageSink {
public:
    void show(const std::string& text) override;
};

// "Выход": the page closes its app window or shows that the game has ended. The game
// then takes no more clicks.
class PageEnd final : public ProgramEnd {
public:
    void end() override;
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
};

// The page is told of every screen shown, hidden or closed, by its form's name.
class PageScreens final : public ScreenObserver {
public:
    void shown(const Screen& screen) override;
    void hidden(const Screen& screen) override;
    void closed(const Screen& screen) override;
};

}  // namespace varnok

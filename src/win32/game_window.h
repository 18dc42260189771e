#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/screen_observer.h"
#include "win32/accessible_names.h"
#include "win32/faces.h"
#include "win32/form_view.h"

namespace varnok::win32 {

// The game's one window: a fixed-size window with a title and no minimise, maximise or
// close button, showing the visible screen. Only "Выход" ends it. It draws each open
// screen with a view of its own, made, hidden and let go as the game tells it; the
// keyboard moves as in a dialog, in each screen's designed order.
class GameWindow final : private ScreenObserver {
public:
    explicit GameWindow(Game& game);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    HWND handle() const { return window_; }
    // Centred on its screen's work area, and shown.
    void show();
    // Brings the window up to date with the game after anything the player did.
    void refresh();
    // Hides the window and ends the message loop: the program is ending.
    void closeForGood();
    // The keys a dialog takes before its controls do (Tab, the arrows in an option
    // group, Enter, Esc); true when `message` was one of them and is done with.
    bool takeKey(const MSG& message);

    static constexpr int kClientWidth = 454;   // 6810 twips, at 96 dpi
    static constexpr int kClientHeight = 382;  // 5730 twips

private:
    void shown(const Screen& screen) override;
    void hidden(const Screen& screen) override;
    void closed(const Screen& screen) override;

    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    std::unique_ptr<FormView> makeView(const Form& form);
    // Whether what the player did reaches the game: it must come from the visible
    // screen's view, and no action may be running (one can be, under its message box).
    bool takesInput(const FormView* from);
    template <class Action>
    void act(const Action& action);
    // Syncs the view; when the control with the focus can no longer take it, the focus
    // moves on to the next one in the keyboard order, as Tab would take it.
    void syncKeepingFocus(FormView& view, const Form& form);
    void placeFor(UINT dpi, const RECT* suggested);

    struct Drawing {
        std::unique_ptr<FormView> view;
        HWND focus = nullptr;  // where the focus was when the screen was hidden
    };

    Game& game_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    FaceCache faces_;  // before the views, which draw with it
    AccessibleNames names_;
    std::map<const Screen*, Drawing> drawings_;  // every open screen
    // Views of closed screens, let go once the click that closed them has ended.
    std::vector<std::unique_ptr<FormView>> leaving_;
    FormView* current_ = nullptr;
    std::wstring caption_;  // the title last set
    HWND focus_ = nullptr;  // kept while another window is active
    int acting_ = 0;        // actions running, nested under a message box
    bool refreshing_ = false;
    bool closing_ = false;
};

}  // namespace varnok::win32

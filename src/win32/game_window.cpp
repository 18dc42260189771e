#include "win32/game_window.h"

#include "win32/wide_text.h"

namespace varnok::win32 {
namespace {

const wchar_t* const kWindowClass = L"VarnokWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
constexpr int kIconResource = 1;

void registerClass() {
    static const bool registered = [] {
        WNDCLASSEXW window{};
        window.cbSize = sizeof(window);
        window.lpfnWndProc = ::DefWindowProcW;  // replaced by the window's own once made
        window.hInstance = ::GetModuleHandleW(nullptr);
        window.hIcon = ::LoadIconW(window.hInstance, MAKEINTRESOURCEW(kIconResource));
        window.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        window.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window.lpszClassName = kWindowClass;
        return ::RegisterClassExW(&window) != 0;
    }();
    (void)registered;
}

}  // namespace

GameWindow::GameWindow(Game& game) : game_(game) {
    registerClass();
    window_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME, kWindowClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                kClientWidth, kClientHeight, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GameWindow::proc));
    dpi_ = ::GetDpiForWindow(window_);
    placeFor(dpi_, nullptr);
    // The game opened the hub before there was a window to tell.
    if (Screen* visible = game_.screens().visible()) shown(*visible);
    game_.screens().addObserver(*this);
    refresh();
}

GameWindow::~GameWindow() {
    game_.screens().removeObserver(*this);
    drawings_.clear();
    leaving_.clear();
    ::DestroyWindow(window_);
}

// The client area at its designed size for the DPI, centred on the work area of its
// screen, or where the system suggests after a change of DPI.
void GameWindow::placeFor(UINT dpi, const RECT* suggested) {
    RECT frame{0, 0, FormView::pixels(6810, dpi), FormView::pixels(5730, dpi)};
    ::AdjustWindowRectExForDpi(&frame, kStyle, FALSE, WS_EX_DLGMODALFRAME, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int left = 0;
    int top = 0;
    if (suggested != nullptr) {
        left = suggested->left;
        top = suggested->top;
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& area = monitor.rcWork;
        left = area.left + (area.right - area.left - width) / 2;
        top = area.top + (area.bottom - area.top - height) / 2;
    }
    ::SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void GameWindow::show() {
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
    if (current_ != nullptr) {
        if (HWND first = current_->firstInTabOrder()) ::SetFocus(first);
    }
}

std::unique_ptr<FormView> GameWindow::makeView(const Form& form) {
    FormEvents events;
    events.clicked = [this](const FormView& from, const std::string& control) {
        if (takesInput(&from)) act([&] { game_.click(control); });
    };
    events.selected = [this](const FormView& from, const std::string& control) {
        if (takesInput(&from)) act([&] { game_.select(control); });
    };
    events.typed = [this](const FormView& from, const std::string& control, const std::string& text) {
        if (takesInput(&from)) act([&] { game_.type(control, text); });
    };
    auto view = std::make_unique<FormView>(form, window_, dpi_, faces_, names_, std::move(events));
    return view;
}

void GameWindow::shown(const Screen& screen) {
    Drawing& drawing = drawings_[&screen];
    if (!drawing.view) drawing.view = makeView(screen.form());
    current_ = drawing.view.get();
    ::ShowWindow(current_->window(), SW_SHOWNA);
    HWND focus =
        drawing.focus != nullptr && ::IsWindowVisible(drawing.focus) ? drawing.focus : current_->firstInTabOrder();
    if (focus != nullptr) ::SetFocus(focus);
}

void GameWindow::hidden(const Screen& screen) {
    auto it = drawings_.find(&screen);
    if (it == drawings_.end()) return;
    Drawing& drawing = it->second;
    HWND focus = ::GetFocus();
    drawing.focus = focus != nullptr && ::IsChild(drawing.view->window(), focus) ? focus : nullptr;
    ::ShowWindow(drawing.view->window(), SW_HIDE);
    if (current_ == drawing.view.get()) current_ = nullptr;
}

void GameWindow::closed(const Screen& screen) {
    auto it = drawings_.find(&screen);
    if (it == drawings_.end()) return;
    std::unique_ptr<FormView> view = std::move(it->second.view);
    drawings_.erase(it);
    if (current_ == view.get()) current_ = nullptr;
    ::ShowWindow(view->window(), SW_HIDE);
    // Let go later: the click that closed the screen may still be on the view's stack.
    leaving_.push_back(std::move(view));
}

void GameWindow::refresh() {
    if (acting_ == 0) leaving_.clear();
    const Screen* screen = game_.screens().visible();
    if (screen == nullptr || current_ == nullptr) return;  // between hiding one screen and showing the next
    // A sync that moves the focus or sets a control must not start another one.
    if (refreshing_) return;
    refreshing_ = true;
    // The title bar is the X server's: set only when it changes.
    if (std::wstring caption = widen(screen->form().caption()); caption != caption_) {
        ::SetWindowTextW(window_, caption.c_str());
        caption_ = std::move(caption);
    }
    syncKeepingFocus(*current_, screen->form());
    refreshing_ = false;
}

void GameWindow::syncKeepingFocus(FormView& view, const Form& form) {
    const std::string focused = view.controlOf(::GetFocus());
    view.sync(form);
    if (focused.empty()) return;
    HWND had = view.handle(focused);
    if (::IsWindowVisible(had) && ::IsWindowEnabled(had)) return;
    // Out of a panel that closed: back to what opened it.
    if (HWND opener = view.openerOf(focused)) {
        ::SetFocus(opener);
        return;
    }
    if (HWND next = view.nextInTabOrder(focused, 1)) ::SetFocus(next);
}

bool GameWindow::takesInput(const FormView* from) {
    // Only the view of the visible screen speaks for the player: a control of the same
    // name on a view being left must not act on the screen now shown.
    if (from == nullptr || from != current_) return false;
    if (acting_ == 0) return true;
    // A message box is open in the middle of an action. An assistive tool can still
    // press or toggle here: that is refused as the box refuses a click, and the
    // control shows the game again.
    refresh();
    return false;
}

template <class Action>
void GameWindow::act(const Action& action) {
    ++acting_;
    action();
    --acting_;
    refresh();
}

bool GameWindow::takeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || current_ == nullptr || acting_ != 0) return false;
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    const bool modified = (::GetKeyState(VK_CONTROL) & 0x8000) != 0 || (::GetKeyState(VK_MENU) & 0x8000) != 0;
    const std::string focused = current_->controlOf(::GetFocus());
    switch (message.wParam) {
    case VK_TAB: {
        if (modified) return false;
        const int step = (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? -1 : 1;
        HWND next = focused.empty() ? current_->firstInTabOrder() : current_->nextInTabOrder(focused, step);
        if (next != nullptr) ::SetFocus(next);
        return true;
    }
    case VK_ESCAPE: return true;  // a screen is left only by its own buttons
    case VK_RETURN: {
        // Enter presses the button that has the focus, and nothing else: there is no
        // default button.
        HWND focus = ::GetFocus();
        wchar_t kind[16] = {};
        ::GetClassNameW(focus, kind, 16);
        const LONG style = ::GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK;
        if (!focused.empty() && lstrcmpiW(kind, L"Button") == 0 &&
            (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON)) {
            ::SendMessageW(focus, BM_CLICK, 0, 0);
        }
        return true;
    }
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT: {
        if (modified || !current_->isOption(focused)) return false;
        const int step = message.wParam == VK_UP || message.wParam == VK_LEFT ? -1 : 1;
        current_->stepOption(focused, step);
        return true;
    }
    default: return false;
    }
}

void GameWindow::closeForGood() {
    closing_ = true;
    ::ShowWindow(window_, SW_HIDE);
    ::PostQuitMessage(0);
}

LRESULT CALLBACK GameWindow::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<GameWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT GameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE: return 0;  // only "Выход" ends the game
    case WM_ACTIVATE:
        // The focus comes back where it was when another window (a message box) goes.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focus_ = ::GetFocus();
        } else if (focus_ != nullptr && ::IsWindow(focus_) && ::IsWindowVisible(focus_)) {
            ::SetFocus(focus_);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        placeFor(dpi_, reinterpret_cast<const RECT*>(lParam));
        for (auto& [screen, drawing] : drawings_) drawing.view->setDpi(dpi_, screen->form());
        return 0;
    }
    default: break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace varnok::win32

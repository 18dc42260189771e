// Looks at the running game's window from outside, as an assistive tool would, for the
// window's tests under Wine. Prints one line a command and exits 0, or 1 when what it
// checks is wrong or what it looks for is not there.
// usage: window_probe.exe rects          every visible control against its design row
//        window_probe.exe screen         the visible screen's form and the caption
//        window_probe.exe frame          the window's client area on the screen
//        window_probe.exe where NAME     the middle of a control, in screen pixels
//        window_probe.exe state NAME     whether it is visible, enabled and checked; its text
//        window_probe.exe focus          the control with the keyboard focus
//        window_probe.exe message        the open message box's title, text and buttons

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fight/fight_design.h"
#include "hub/hub_design.h"
#include "locations/arena_design.h"
#include "locations/bar_design.h"
#include "locations/centre_design.h"
#include "locations/club_design.h"
#include "win32/wide_text.h"

namespace {

using varnok::FormDesign;
using varnok::win32::narrow;

// Reads another process's window by message, as GetWindowTextW does not fetch a control's text
// across processes. The two-second limit keeps a hung game from hanging the probe. At most 511
// characters fit before the terminator; a failed or timed-out read gives an empty string.
std::wstring textOf(HWND window) {
    std::wstring text(512, L'\0');
    const auto got = ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                                           SMTO_ABORTIFHUNG, 2000, nullptr);
    // The call's result only tells success from failure, so the length comes from the terminator.
    text.resize(got != 0 ? std::wcslen(text.c_str()) : 0);
    return text;
}

// A form is known by its window text, which selects the design its controls are held against. An
// unknown text gives a design with no controls, which find() turns into a failure.
FormDesign designOf(const std::string& form) {
    if (form == "menu") return varnok::hub::design();
    if (form == "Centre") return varnok::centre::design();
    if (form == "Bar") return varnok::bar::design();
    if (form == "Klub") return varnok::club::design();
    if (form == "Arena") return varnok::arena::design();
    if (form == "Fight") return varnok::fight::design();
    return {};
}

HWND gameWindow() { return ::FindWindowW(L"VarnokWindow", nullptr); }

// Hidden forms may stand beside the shown one, so the walk goes on from each child to the next
// until one is visible; null when none is.
HWND visibleForm(HWND window) {
    for (HWND child = ::FindWindowExW(window, nullptr, L"VarnokForm", nullptr); child != nullptr;
         child = ::FindWindowExW(window, child, L"VarnokForm", nullptr)) {
        if (::IsWindowVisible(child)) return child;
    }
    return nullptr;
}

// The controls run parallel to design.controls: same size, same index, and null where no child
// window carries that row's id.
struct Found {
    HWND form = nullptr;
    FormDesign design;
    std::vector<HWND> controls;  // by design row
};

// A control's id is its design row plus one, so id 1 fills controls[0]. Ids outside 1 to the row
// count are passed over, and TRUE keeps the enumeration going.
BOOL CALLBACK collect(HWND child, LPARAM found) {
    auto& f = *reinterpret_cast<Found*>(found);
    const int id = ::GetDlgCtrlID(child);
    if (id > 0 && static_cast<std::size_t>(id) <= f.controls.size())
        f.controls[static_cast<std::size_t>(id) - 1] = child;
    return TRUE;
}

// The order matters: the form's text picks the design, the design sizes the list, and collect()
// drops any id beyond that size.
bool find(Found& f) {
    f.form = visibleForm(gameWindow());
    if (f.form == nullptr) return false;
    f.design = designOf(narrow(textOf(f.form)));
    f.controls.assign(f.design.controls.size(), nullptr);
    ::EnumChildWindows(f.form, collect, reinterpret_cast<LPARAM>(&f));
    return !f.design.controls.empty();
}

// Rounds to whole pixels at 96 dpi first and scales after: 6810 twips are 454 pixels, and 681 at
// 144 dpi.
int pixels(double twips, UINT dpi) {
    return ::MulDiv(static_cast<int>(std::lround(twips / 15.0)), static_cast<int>(dpi), 96);
}

// Passes only when at least one visible control was compared and nothing was off, so a form
// showing no controls fails.
int rects() {
    Found f;
    if (!find(f)) return std::puts("no game window"), 1;
    const UINT dpi = ::GetDpiForWindow(gameWindow());
    RECT client;
    ::GetClientRect(gameWindow(), &client);
    int faults = 0;
    int checked = 0;
    // The client area itself: 6810 x 5730 twips.
    if (std::abs(client.right - pixels(6810, dpi)) > 1 || std::abs(client.bottom - pixels(5730, dpi)) > 1) {
        std::printf("client %ldx%ld, designed %dx%d\n", client.right, client.bottom, pixels(6810, dpi),
                    pixels(5730, dpi));
        ++faults;
    }
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        const varnok::Control& row = f.design.controls[i];
        HWND control = f.controls[i];
        if (control == nullptr) {
            std::printf("%s: no control\n", row.name.c_str());
            ++faults;
            continue;
        }
        // A hidden control is neither counted nor faulted, while one with no window at all is a
        // fault above.
        if (!::IsWindowVisible(control)) continue;
        // Starts in screen coordinates and is mapped into the parent's client area, as its two
        // corner points, to be comparable with the row's left and top.
        RECT at;
        ::GetWindowRect(control, &at);
        ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&at), 2);
        const int want[4] = {pixels(row.geometry.left, dpi), pixels(row.geometry.top, dpi),
                             pixels(row.geometry.width, dpi), pixels(row.geometry.height, dpi)};
        const long got[4] = {at.left, at.top, at.right - at.left, at.bottom - at.top};
        bool same = true;
        // Position and size may each be one pixel off: a designed left of 24 accepts 23 to 25.
        for (int k = 0; k < 4; ++k) same = same && std::labs(got[k] - want[k]) <= 1;
        ++checked;
        if (same) continue;
        std::printf("%s: %ld,%ld %ldx%ld, designed %d,%d %dx%d\n", row.name.c_str(), got[0], got[1], got[2], got[3],
                    want[0], want[1], want[2], want[3]);
        ++faults;
    }
    std::printf("%s at %u dpi: %d controls checked, %d faults\n", f.design.name.c_str(), dpi, checked, faults);
    return faults == 0 && checked > 0 ? 0 : 1;
}

// Fills f on the way. Null means no form was found, no row has the name, or the row has no window.
HWND control(const std::wstring& name, Found& f) {
    if (!find(f)) return nullptr;
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        if (f.design.controls[i].name == narrow(name)) return f.controls[i];
    }
    return nullptr;
}

// Needs f filled by find() first; a window that belongs to no row gives an empty name.
std::string nameOf(HWND window, Found& f) {
    for (std::size_t i = 0; i < f.controls.size(); ++i) {
        if (f.controls[i] == window) return f.design.controls[i].name;
    }
    return {};
}

BOOL CALLBACK collectTexts(HWND child, LPARAM texts) {
    wchar_t kind[32] = {};
    ::GetClassNameW(child, kind, 32);
    auto& out = *reinterpret_cast<std::string*>(texts);
    out += " [" + narrow(kind) + " " + narrow(textOf(child)) + "]";
    return TRUE;
}

int message() {
    // A message box is a dialog of the game's own thread.
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(gameWindow(), &process);
    HWND box = nullptr;
    // #32770 is the system's class for dialogs of every program, hence the thread check. The walk
    // does not stop at a match, so the last one found is kept.
    for (HWND w = ::FindWindowW(L"#32770", nullptr); w != nullptr;
         w = ::FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (::GetWindowThreadProcessId(w, nullptr) == thread && ::IsWindowVisible(w)) box = w;
    }
    if (box == nullptr) return std::puts("no message box"), 1;
    std::string texts;
    ::EnumChildWindows(box, collectTexts, reinterpret_cast<LPARAM>(&texts));
    const bool owned = ::GetWindow(box, GW_OWNER) == gameWindow();
    // An open modal box disables its owner, so a disabled game window is read as modal. This and
    // the ownership are only printed; they do not change the exit code.
    const bool modal = ::IsWindowEnabled(gameWindow()) == FALSE;
    std::printf("title [%s] owned %d modal %d:%s\n", narrow(textOf(box)).c_str(), owned ? 1 : 0, modal ? 1 : 0,
                texts.c_str());
    return 0;
}

}  // namespace

// Exit code 2 is kept for wrong usage, apart from the 1 of a failed check. Arguments come from the
// wide command line, so a control's name is not squeezed through the code page.
int main() {
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count < 2) return 2;
    const std::wstring command = args[1];
    Found f;
    if (command == L"rects") return rects();
    if (command == L"message") return message();
    if (command == L"screen") {
        if (!find(f)) return std::puts("no game window"), 1;
        std::printf("%s %s\n", f.design.name.c_str(), narrow(textOf(gameWindow())).c_str());
        return 0;
    }
    if (command == L"frame") {
        // A client rectangle starts at 0,0; mapping it to the screen gives its place there. The
        // last two numbers printed are the right and bottom edges, not a size.
        RECT at;
        if (gameWindow() == nullptr || !::GetClientRect(gameWindow(), &at)) return 1;
        ::MapWindowPoints(gameWindow(), nullptr, reinterpret_cast<POINT*>(&at), 2);
        std::printf("%ld %ld %ld %ld\n", at.left, at.top, at.right, at.bottom);
        return 0;
    }
    if (command == L"focus") {
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the size is set beforehand. It is asked for the game's
        // thread because each thread's input state is its own, and GetFocus would see only the
        // probe's.
        info.cbSize = sizeof(info);
        if (!find(f) || !::GetGUIThreadInfo(::GetWindowThreadProcessId(gameWindow(), nullptr), &info)) return 1;
        std::printf("%s\n", nameOf(info.hwndFocus, f).c_str());
        return 0;
    }
    if (count == 3 && (command == L"where" || command == L"state")) {
        HWND w = control(args[2], f);
        if (w == nullptr) return std::puts("no such control"), 1;
        if (command == L"state") {
            const auto check = ::SendMessageW(w, BM_GETCHECK, 0, 0);
            std::printf("visible %d enabled %d checked %d text %s\n", ::IsWindowVisible(w) ? 1 : 0,
                        ::IsWindowEnabled(w) ? 1 : 0, check == BST_CHECKED ? 1 : 0, narrow(textOf(w)).c_str());
            return 0;
        }
        RECT at;
        ::GetWindowRect(w, &at);
        // Halves the sum of opposite edges, so 100 and 151 give 125.
        std::printf("%ld %ld\n", (at.left + at.right) / 2, (at.top + at.bottom) / 2);
        return 0;
    }
    // Reached by an unknown command, and by "where" or "state" without exactly one name.
    return 2;
}

// The time from a click on "OK" in a fight to the frame that shows its exchange, in the
// real window under Windows (or Wine). The button is clicked as a player's click ends
// (BM_CLICK: the press and the release, the release acting), then every WM_PAINT the
// click caused is done at once and whatever it posted is handled, until the window has
// nothing left to do: that is the click's frame. The fight lasts the whole run. Prints
// the median and quartiles over many clicks, as JSON, and the median of the click's
// handling alone (to the end of BM_CLICK, before any paint), to tell where time goes.
// The fight is one whose health fits its label, as a real fight's does: 999 each, a
// strike taking 1, so about half the 1050 clicks of a run land on either side and no
// run of that length ends it. --wide plays the fight measured before: health of 13
// digits, too wide for its label, so each click elides it anew and changes its tooltip.
// usage: varnok_click_latency [CLICKS [--wide]]

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "bench_game.h"
#include "win32/faces.h"
#include "win32/game_window.h"

namespace varnok::bench {
namespace {

void settle(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

BOOL CALLBACK findOk(HWND child, LPARAM lParam) {
    wchar_t text[8] = {};
    wchar_t kind[16] = {};
    ::GetWindowTextW(child, text, 8);
    ::GetClassNameW(child, kind, 16);
    if (std::wcscmp(text, L"OK") == 0 && _wcsicmp(kind, L"Button") == 0 && ::IsWindowVisible(child)) {
        // The enumeration passes our pointer through its LPARAM.
        *reinterpret_cast<HWND*>(lParam) = child;  // NOLINT(performance-no-int-to-ptr)
        return FALSE;
    }
    return TRUE;
}

double millis(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

int measure(int clicks, bool wide) {
    BenchGame run;
    // The window draws the screens it is told of, so it is there before the fight opens.
    win32::GameWindow window(run.game);
    if (wide) {
        run.openEndlessFight();
    } else {
        run.openEndlessFight("999", "1");
    }
    window.show();
    settle(window.handle());
    HWND ok = nullptr;
    ::EnumChildWindows(window.handle(), findOk, reinterpret_cast<LPARAM>(&ok));
    if (ok == nullptr) {
        std::fputs("varnok_click_latency: no \"OK\" button on the fight screen\n", stderr);
        return 1;
    }
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    constexpr int kWarmUp = 50;
    std::vector<double> latencies;
    std::vector<double> handling;
    latencies.reserve(static_cast<std::size_t>(clicks));
    handling.reserve(static_cast<std::size_t>(clicks));
    for (int i = 0; i < kWarmUp + clicks; ++i) {
        const long long drawsBefore = run.random.draws;
        LARGE_INTEGER start;
        LARGE_INTEGER handled;
        LARGE_INTEGER end;
        ::QueryPerformanceCounter(&start);
        ::SendMessageW(ok, BM_CLICK, 0, 0);
        ::QueryPerformanceCounter(&handled);
        settle(window.handle());
        ::QueryPerformanceCounter(&end);
        if (run.random.draws == drawsBefore) {
            std::fprintf(stderr, "varnok_click_latency: click %d on \"OK\" made no exchange\n", i + 1);
            return 1;
        }
        if (i >= kWarmUp) {
            latencies.push_back(millis(start, end, frequency));
            handling.push_back(millis(start, handled, frequency));
        }
    }
    std::sort(latencies.begin(), latencies.end());
    std::sort(handling.begin(), handling.end());
    const auto at = [](const std::vector<double>& sorted, double q) {
        return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
    };
    std::printf(
        "{\"clicks\": %d, \"median_ms\": %.3f, \"q1_ms\": %.3f, \"q3_ms\": %.3f, \"handling_median_ms\": %.3f}\n",
        clicks, at(latencies, 0.5), at(latencies, 0.25), at(latencies, 0.75), at(handling, 0.5));
    return 0;
}

}  // namespace
}  // namespace varnok::bench

int wmain(int argc, wchar_t** argv) {
    int clicks = 1000;
    if (argc >= 2) clicks = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
    const bool wide = argc == 3 && std::wcscmp(argv[2], L"--wide") == 0;
    if (argc > 3 || (argc == 3 && !wide) || clicks < 1) {
        std::fputs("usage: varnok_click_latency [CLICKS [--wide]]\n", stderr);
        return 2;
    }
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    varnok::win32::registerFaces();
    const int status = varnok::bench::measure(clicks, wide);
    if (SUCCEEDED(com)) ::CoUninitialize();
    return status;
}

// Varnok: the game in its window on Windows.

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <cstdio>
#include <cstdlib>

#include "form/clock_random_source.h"
#include "store/win32_file_medium.h"
#include "win32/faces.h"
#include "win32/windowed_game.h"

// An exception nothing catches ends the program as std::terminate always does, only
// without the note libstdc++'s default handler writes to the standard error a window
// program has none of. Defined here, that handler and its name demangler (45 KB of
// varnok.exe) are never linked.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The annotation service behind the accessible names is a COM object.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // A face that cannot be registered leaves its texts to the nearest face Windows has.
    varnok::win32::registerFaces();
    int status = 1;
    try {
        varnok::ClockRandomSource random;
        varnok::Win32FileStore store;
        varnok::win32::WindowedGame windowed(random, store);
        status = windowed.run();
    } catch (const varnok::DesignError& fault) {
        // A faulty screen is found before the window opens; nothing was shown or saved.
        std::fprintf(stderr, "varnok: %s\n", fault.what());
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
    return status;
}

// The Windows edition's own store, opened with no path as the game opens it: "save NAME"
// writes NAME into slot 1 and prints how the save ended ("done" or the outcome's
// number); "read" prints slot 1's name from the store as it is now, or "absent".
// usage: default_store.exe save NAME | default_store.exe read

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdio>
#include <string>

#include "store/win32_file_medium.h"
#include "win32/wide_text.h"

int main() {
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count < 2) return 2;
    const std::wstring command = args[1];
    varnok::Win32FileStore store;
    if (command == L"save" && count == 3) {
        const varnok::StoreOutcome outcome = store.write("save1", {{"name", varnok::win32::narrow(args[2])}});
        if (outcome == varnok::StoreOutcome::Done) {
            std::puts("done");
        } else {
            std::printf("%d\n", static_cast<int>(outcome));
        }
        return 0;
    }
    if (command == L"read" && count == 2) {
        const auto name = store.read("save1", "name");
        std::puts(name ? name->c_str() : "absent");
        return 0;
    }
    return 2;
}

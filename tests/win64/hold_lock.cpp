// Holds a store's lock as another running game on Windows holds it (LockFileEx on the
// lock file) until its standard input ends; says "held" once it has it.
// usage: hold_lock.exe LOCK_FILE

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdio>

int main() {
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count != 2) return 2;
    const HANDLE lock =
        ::CreateFileW(args[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED whole{};
    if (lock == INVALID_HANDLE_VALUE || ::LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole) == 0) return 1;
    std::puts("held");
    (void)std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// Holds a store's lock as another running game on Windows holds it (LockFileEx on the
// lock file) until its standard input ends; says "held" once it has it. With "alone",
// holds the file open as a program that shares it with no one (a backup or sync tool
// at work), with no lock taken.
// usage: hold_lock.exe LOCK_FILE | hold_lock.exe FILE alone

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdio>
#include <cwchar>

int main() {
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count < 2 || count > 3) return 2;
    const bool alone = count == 3;
    if (alone && std::wcscmp(args[2], L"alone") != 0) return 2;
    const HANDLE file = alone ? ::CreateFileW(args[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                              : ::CreateFileW(args[1], GENERIC_READ | GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    OVERLAPPED whole{};
    if (!alone && ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole) == 0) return 1;
    std::puts("held");
    (void)std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

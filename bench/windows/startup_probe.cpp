// Starts a program and times it to its first frame, as a player meets it: from the
// moment it is asked to start until it first waits for input with nothing left to do,
// which a Win32 program does only once its window is shown and every WM_PAINT of its
// first frame is done. Then reads its peak working set and ends it. Prints
// "MILLISECONDS PEAK_WORKING_SET_BYTES".
// usage: varnok_startup_probe PROGRAM

// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kTimeout = 60000;

struct Search {
    DWORD process;
    bool shown;
};

BOOL CALLBACK findShown(HWND window, LPARAM lParam) {
    // The enumeration passes our pointer through its LPARAM.
    auto& search = *reinterpret_cast<Search*>(lParam);  // NOLINT(performance-no-int-to-ptr)
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search.process && ::IsWindowVisible(window)) search.shown = true;
    return search.shown ? FALSE : TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: varnok_startup_probe PROGRAM\n", stderr);
        return 2;
    }
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    LARGE_INTEGER frequency;
    LARGE_INTEGER begin;
    LARGE_INTEGER end;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&begin);
    if (!::CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "varnok_startup_probe: the program did not start (error %lu)\n", ::GetLastError());
        return 1;
    }
    const DWORD idle = ::WaitForInputIdle(started.hProcess, kTimeout);
    ::QueryPerformanceCounter(&end);
    int status = 0;
    Search search{started.dwProcessId, false};
    ::EnumWindows(findShown, reinterpret_cast<LPARAM>(&search));
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    if (idle != 0) {
        std::fprintf(stderr, "varnok_startup_probe: the program never waited for input (%lu)\n", idle);
        status = 1;
    } else if (!search.shown) {
        // Idle before its window: what was timed is not a first frame.
        std::fputs("varnok_startup_probe: the program waited for input with no window shown\n", stderr);
        status = 1;
    } else if (!::GetProcessMemoryInfo(started.hProcess, &memory, sizeof(memory))) {
        std::fprintf(stderr, "varnok_startup_probe: no memory figures (error %lu)\n", ::GetLastError());
        status = 1;
    } else {
        const double ms =
            static_cast<double>(end.QuadPart - begin.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
        std::printf("%.3f %llu\n", ms, static_cast<unsigned long long>(memory.PeakWorkingSetSize));
    }
    ::TerminateProcess(started.hProcess, 0);
    ::WaitForSingleObject(started.hProcess, kTimeout);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return status;
}

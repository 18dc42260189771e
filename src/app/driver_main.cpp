// varnok-driver: plays the game's screens headless from a script on standard input.

#ifdef _WIN32
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver_session.h"
#include "driver/memory_store.h"
#ifdef __EMSCRIPTEN__
#include "store/plain_file_store.h"
#elif defined(_WIN32)
#include "store/win32_file_medium.h"
#else
#include "store/ini_file_store.h"
#endif

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kRandomQueueEmpty = 3;
constexpr int kOutputFailed = 4;

int usage() {
    std::cerr << "usage: varnok-driver [--store FILE]\n";
    return kBadCommandLine;
}

int outputFailed() {
    std::cerr << "varnok-driver: standard output cannot be written\n";
    return kOutputFailed;
}

#ifdef _WIN32
// Replies and scripts are bytes, as on the desktop: no CR added before a line's end, no
// Ctrl-Z read as the end of the script. Without standard output there is no point going
// on.
bool ensureStandardStreams() {
    (void)::_setmode(::_fileno(stdin), _O_BINARY);
    (void)::_setmode(::_fileno(stdout), _O_BINARY);
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE;
}

// The arguments as the system holds them, in UTF-16, so that a store's path of any name
// reaches the store whole (the narrow ones are in the system's code page).
std::vector<std::wstring> arguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> all;
    if (wide == nullptr) return all;
    all.assign(wide, wide + count);
    ::LocalFree(wide);
    return all;
}

std::unique_ptr<varnok::SettingsStore> fileStore(const std::wstring& path) {
    return std::make_unique<varnok::Win32FileStore>(path);
}
#else
// A closed standard descriptor would be handed to the next file opened, the store's
// among them, and replies or notes would land in it. Standard input and error are
// pointed at /dev/null; without standard output there is no point going on.
bool ensureStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0 && null != fd) {
                ::dup2(null, fd);
                ::close(null);
            }
        }
    }
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

std::vector<std::string> arguments(int argc, char** argv) { return {argv, argv + argc}; }

// The desktop's store; in WebAssembly, under node, the same text on the same files.
std::unique_ptr<varnok::SettingsStore> fileStore(const std::string& path) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<varnok::PlainFileStore>(path);
#else
    return std::make_unique<varnok::IniFileStore>(QString::fromLocal8Bit(path.c_str()));
#endif
}
#endif

// Narrow or wide, as the system gives the arguments.
template <typename Text>
bool isStoreOption(const Text& argument) {
    constexpr std::string_view kOption = "--store";
    return argument.size() == kOption.size() && std::equal(argument.begin(), argument.end(), kOption.begin());
}

}  // namespace

int main(int argc, char** argv) {
    if (!ensureStandardStreams()) return outputFailed();
    const auto args = arguments(argc, argv);
    std::unique_ptr<varnok::SettingsStore> store;
    if (args.size() == 1) {
        store = std::make_unique<varnok::MemoryStore>();
    } else if (args.size() == 3 && isStoreOption(args[1]) && !args[2].empty()) {
        store = fileStore(args[2]);
    } else {
        return usage();
    }

    std::ios::sync_with_stdio(false);
    std::unique_ptr<varnok::DriverSession> made;
    try {
        made = std::make_unique<varnok::DriverSession>(std::cout, *store);
    } catch (const varnok::DesignError& fault) {
        std::cerr << "varnok-driver: " << fault.what() << '\n';
        return 1;
    }
    varnok::DriverSession& session = *made;
    std::string line;
    while (std::getline(std::cin, line)) {
        const varnok::DriverSession::Next next = session.run(line);
        // Every reply is flushed: a reply that could not be written stops the run, so
        // that nothing goes on unseen.
        if (!std::cout) return outputFailed();
        switch (next) {
        case varnok::DriverSession::Next::Go: break;
        case varnok::DriverSession::Next::Stop: return 0;
        case varnok::DriverSession::Next::QueueEmpty: return kRandomQueueEmpty;
        }
    }
    return std::cout.flush() ? 0 : outputFailed();
}

// varnok-driver: plays the game's screens headless from a script on standard input.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "driver/driver_session.h"
#include "driver/memory_store.h"
#ifdef __EMSCRIPTEN__
#include "store/plain_file_store.h"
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

// The desktop's store; in WebAssembly, under node, the same text on the same files.
std::unique_ptr<varnok::SettingsStore> fileStore(const char* path) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<varnok::PlainFileStore>(path);
#else
    return std::make_unique<varnok::IniFileStore>(QString::fromLocal8Bit(path));
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!ensureStandardStreams()) return outputFailed();
    std::unique_ptr<varnok::SettingsStore> store;
    if (argc == 1) {
        store = std::make_unique<varnok::MemoryStore>();
    } else if (argc == 3 && std::string_view(argv[1]) == "--store" && argv[2][0] != '\0') {
        store = fileStore(argv[2]);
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

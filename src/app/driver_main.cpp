// varnok-driver: plays the game's screens headless from a script on standard input.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "qt/qt_settings_store.h"
#include "driver/driver_session.h"
#include "driver/memory_store.h"

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kRandomQueueEmpty = 3;

int usage() {
    std::cerr << "usage: varnok-driver [--store FILE]\n";
    return kBadCommandLine;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<varnok::SettingsStore> store;
    if (argc == 1) {
        store = std::make_unique<varnok::MemoryStore>();
    } else if (argc == 3 && std::string_view(argv[1]) == "--store" && argv[2][0] != '\0') {
        store = std::make_unique<varnok::QtSettingsStore>(QString::fromLocal8Bit(argv[2]));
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
        switch (session.run(line)) {
        case varnok::DriverSession::Next::Go: break;
        case varnok::DriverSession::Next::Stop: return 0;
        case varnok::DriverSession::Next::QueueEmpty: return kRandomQueueEmpty;
        }
    }
    return 0;
}

#pragma once

#include <signal.h>

namespace varnok::storefile {

// While it lives, a write past the file-size limit (ulimit -f) fails with EFBIG, to be
// told, instead of ending the game with SIGXFSZ, whatever the signal's disposition was.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = ::sigaction(SIGXFSZ, &ignore, &before_) == 0;
    }
    ~SizeLimitSignalIgnored() {
        if (restore_) ::sigaction(SIGXFSZ, &before_, nullptr);
    }
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored&) = delete;
    SizeLimitSignalIgnored& operator=(const SizeLimitSignalIgnored&) = delete;

private:
    struct sigaction before_ {};
    bool restore_ = false;
};

}  // namespace varnok::storefile

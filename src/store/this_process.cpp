/*
 * Gets this process's id and probes others, through node in an Emscripten build and through the C
 * library elsewhere.
 */
#include "store/this_process.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace varnok::storefile {

#ifdef __EMSCRIPTEN__
namespace {
// NOLINTBEGIN
EM_JS(int, nodeProcess, (), { return process.pid; });
EM_JS(int, nodeProcessIsGone, (int pid), {
    try {
        // Signal 0 delivers nothing; it only checks that the process can be signalled.
        process.kill(pid, 0);
        return 0;
    } catch (error) {
        return error.code == 'ESRCH' ? 1 : 0;
    }
});
// NOLINTEND
}  // namespace

pid_t thisProcess() { return nodeProcess(); }

bool isGone(pid_t pid) { return pid == thisProcess() || nodeProcessIsGone(pid) != 0; }
#else
pid_t thisProcess() { return ::getpid(); }

// A live process of another user fails with EPERM, so only ESRCH means gone.
bool isGone(pid_t pid) { return pid == thisProcess() || (::kill(pid, 0) != 0 && errno == ESRCH); }
#endif

}  // namespace varnok::storefile

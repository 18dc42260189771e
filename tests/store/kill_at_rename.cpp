// Loaded before the C library into a game under test: the game is killed (SIGKILL) at the
// instant it renames a file, so a test can see what a kill there leaves behind.

#include <csignal>

extern "C" {

int rename(const char*, const char*) { return std::raise(SIGKILL); }
int renameat(int, const char*, int, const char*) { return std::raise(SIGKILL); }
int renameat2(int, const char*, int, const char*, unsigned) { return std::raise(SIGKILL); }

}  // extern "C"

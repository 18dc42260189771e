#pragma once

#include <sys/stat.h>

#include <string>

namespace varnok {

// The lock that keeps two running games from changing the store file at once: the lock
// file QSettings used, beside the file the store resolves to (so games reaching it
// through different links meet there), held by an flock as QLockFile holds it. A game
// that ends, however it ends, lets its lock go with it. Held for one change; released,
// and its file removed, when the object goes.
class StoreLock {
public:
    enum class Result {
        Taken,
        Held,        // a live game keeps it past the wait
        Unusable,    // a lock file is there that cannot be opened at all, or something
                     // other than a regular file is in its place, which is never opened
        Impossible,  // no lock file can be made there (the folder refuses it)
    };

    // The lock file `name` in the folder open as `folder`, which outlives the lock.
    StoreLock(int folder, std::string name);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits briefly for a game that holds it.
    Result acquire();

private:
    enum class Try { Taken, Held, Again, Unusable, Impossible };
    Try tryOnce();
#ifdef __EMSCRIPTEN__
    enum class Holder { Live, Gone, Changed, Unknown };
    Holder holder(const struct stat& lock) const;
#else
    int open() const;
#endif
    void writeOwner() const;

    int folder_;
    std::string name_;
    int fd_ = -1;
};

}  // namespace varnok

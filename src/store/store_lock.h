#pragma once

#include <QString>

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
        Impossible,  // no lock can be made there: no permission, or something other than a
                     // regular file in its place, which is never opened
    };

    explicit StoreLock(const QString& resolvedStoreFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits briefly for a game that holds it.
    Result acquire();

private:
    enum class Try { Taken, Held, Again, Impossible };
    Try tryOnce();
    void writeOwner() const;

    QByteArray path_;
    int fd_ = -1;
};

}  // namespace varnok

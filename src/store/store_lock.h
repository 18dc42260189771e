#pragma once

#include <QLockFile>
#include <QString>

namespace varnok {

// The lock that keeps two running games from changing the store file at once: the
// lock file QSettings used, beside the file the store resolves to (so games reaching it
// through different links meet there). Held for one change; released when the object
// goes.
class StoreLock {
public:
    enum class Result {
        Taken,
        Held,        // a live game keeps it past the wait
        Impossible,  // no lock can be made there (no permission, or something other than
                     // a regular file in its place, which is never opened)
    };

    explicit StoreLock(const QString& resolvedStoreFile);

    // Waits briefly for the lock. A lock left by a process that is gone, or left empty
    // by one killed as it made it, is taken over.
    Result acquire();

private:
    bool isAbsentOrRegular() const;
    bool leftEmpty() const;

    QString path_;
    QLockFile lock_;
};

}  // namespace varnok

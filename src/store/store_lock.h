#pragma once

#include <QLockFile>
#include <QString>

namespace varnok {

// The lock that keeps two running games from changing the store file at once: the
// lock file QSettings used, beside the store. Held for one change; released when the
// object goes.
class StoreLock {
public:
    explicit StoreLock(const QString& storeFile);

    // Waits briefly for the lock. A lock left by a process that is gone, or left empty
    // by one killed as it made it, is taken over; false when a live holder keeps it.
    bool acquire();

private:
    bool leftEmpty() const;

    QString path_;
    QLockFile lock_;
};

}  // namespace varnok

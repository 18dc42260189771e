#include "store/store_lock.h"

#include <QDateTime>
#include <QFileInfo>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace varnok {
namespace {

using namespace std::chrono_literals;

// A change holds the lock for milliseconds; one held this long is from a game that hung.
constexpr std::chrono::milliseconds kStaleAfter = 10s;
// How long a save waits for another game's change before it is told as failed.
constexpr std::chrono::milliseconds kPatience = 2s;
// A lock file is written the instant it is made; one still without its owner after this
// was left by a process killed in between.
constexpr qint64 kEmptyForMs = 100;
constexpr std::chrono::milliseconds kRetryEvery = 20ms;

}  // namespace

StoreLock::StoreLock(const QString& storeFile) : path_(storeFile + QStringLiteral(".lock")), lock_(path_) {
    lock_.setStaleLockTime(kStaleAfter);
}

bool StoreLock::acquire() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (lock_.tryLock(0)) return true;
        if (lock_.error() != QLockFile::LockFailedError) return false;  // no lock can be made there
        // QLockFile takes over the lock of a process that is gone by itself. One without
        // an owner it only takes after the stale time, so that is done here; its removal
        // fails while a live process holds the file.
        if (leftEmpty() && lock_.removeStaleLockFile()) continue;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

bool StoreLock::leftEmpty() const {
    const QFileInfo info(path_);
    if (!info.isFile()) return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_.getLockInfo(&pid, &host, &application)) return false;
    return std::abs(info.lastModified().msecsTo(QDateTime::currentDateTime())) > kEmptyForMs;
}

}  // namespace varnok

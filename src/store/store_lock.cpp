#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "store/size_limit_signal.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

// How long a save waits for another game's change before it is told as failed.
constexpr std::chrono::milliseconds kPatience = 2s;
constexpr std::chrono::milliseconds kRetryEvery = 20ms;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

StoreLock::StoreLock(const QString& resolvedStoreFile)
    : path_(QFile::encodeName(resolvedStoreFile + QStringLiteral(".lock"))) {}

StoreLock::~StoreLock() {
    if (fd_ < 0) return;
    // Removed while still held, so that no game takes the lock on a file on its way out.
    (void)::unlink(path_.constData());
    ::close(fd_);
}

StoreLock::Result StoreLock::acquire() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        switch (tryOnce()) {
        case Try::Taken: return Result::Taken;
        case Try::Impossible: return Result::Impossible;
        case Try::Again: continue;
        case Try::Held: break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return Result::Held;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

StoreLock::Try StoreLock::tryOnce() {
    // Looked at before it is opened: a device there can do things of its own when opened.
    struct stat before {};
    if (::lstat(path_.constData(), &before) == 0 ? !S_ISREG(before.st_mode) : errno != ENOENT) return Try::Impossible;
    // Non-blocking and never through a link, in case a pipe or a link took its place since.
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return Try::Impossible;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Try::Impossible;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Try::Held : Try::Impossible;
    }
    // The game that held it may have removed the file as it let go: then the lock is on a
    // file no other game can find, and the path is taken afresh.
    struct stat now {};
    if (::stat(path_.constData(), &now) != 0 || !sameFile(now, opened)) {
        ::close(fd);
        return Try::Again;
    }
    fd_ = fd;
    writeOwner();
    return Try::Taken;
}

// Who holds it, as QLockFile writes it, for whoever looks: the process, its program and
// its host.
void StoreLock::writeOwner() const {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QByteArray owner = QByteArray::number(::getpid()) + '\n' + QFileInfo(program).fileName().toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    const storefile::SizeLimitSignalIgnored quiet;
    if (::ftruncate(fd_, 0) != 0) return;
    (void)::pwrite(fd_, owner.constData(), static_cast<std::size_t>(owner.size()), 0);
}

}  // namespace varnok

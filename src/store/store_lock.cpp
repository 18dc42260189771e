#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <thread>

#include "store/plain_file.h"
#include "store/size_limit_signal.h"
#include "store/store_path.h"
#include "store/this_process.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

// How long a save waits for another game's change before it is told as failed.
constexpr std::chrono::milliseconds kPatience = 2s;
constexpr std::chrono::milliseconds kRetryEvery = 20ms;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Non-blocking and never through a link, in case a pipe or a link took its place.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

StoreLock::StoreLock(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}

StoreLock::~StoreLock() {
    if (fd_ < 0) return;
    // Removed while still held, so that no game takes the lock on a file on its way out.
    (void)::unlinkat(folder_, name_.c_str(), 0);
    ::close(fd_);
}

StoreLock::Result StoreLock::acquire() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        switch (tryOnce()) {
        case Try::Taken: return Result::Taken;
        case Try::Unusable: return Result::Unusable;
        case Try::Impossible: return Result::Impossible;
        case Try::Again: continue;
        case Try::Held: break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return Result::Held;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

#ifdef __EMSCRIPTEN__
// Node has no flock (the C library's pretends to succeed), so under node the lock is
// the making of the lock file (O_EXCL), which names the process that made it, as a
// desktop game's names its own: a live one is waited for; one that names a process that
// is gone, or that stays without a number past a second (killed between making and
// writing it), is taken over. A desktop game does not see this lock, which it takes by
// its flock alone.
StoreLock::Try StoreLock::tryOnce() {
    struct stat before {};
    if (::fstatat(folder_, name_.c_str(), &before, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(before.st_mode)) return Try::Unusable;
        switch (holder(before)) {
        case Holder::Live: return Try::Held;
        case Holder::Changed: return Try::Again;
        case Holder::Unknown: return Try::Unusable;
        case Holder::Gone: break;
        }
        // Only the file that was judged: another game may have taken it over since.
        struct stat now {};
        if (::fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, before) &&
            now.st_mtime == before.st_mtime && now.st_size == before.st_size) {
            (void)::unlinkat(folder_, name_.c_str(), 0);
        }
        return Try::Again;
    }
    if (errno != ENOENT) return Try::Impossible;
    const int fd = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return Try::Again;  // made by another game meanwhile
        return errno == ENOENT || errno == EACCES ? Try::Impossible : Try::Unusable;
    }
    fd_ = fd;
    writeOwner();
    return Try::Taken;
}

StoreLock::Holder StoreLock::holder(const struct stat& lock) const {
    const plainfile::Contents held = plainfile::read(folder_, name_.c_str());
    if (held.state != plainfile::State::Read) {
        // Node looks at an open file by its path again, so one removed or made afresh as it
        // was read reads as unreadable: then it is looked at again.
        struct stat now {};
        const bool same = ::fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, lock);
        return held.state == plainfile::State::Unreadable && same ? Holder::Unknown : Holder::Changed;
    }
    pid_t pid = 0;
    for (const char c : held.bytes.substr(0, held.bytes.find('\n'))) {
        if (c < '0' || c > '9' || pid > 99999999) {
            pid = 0;
            break;
        }
        pid = pid * 10 + (c - '0');
    }
    if (pid > 0) return storefile::isGone(pid) ? Holder::Gone : Holder::Live;
    return ::time(nullptr) - lock.st_mtime > 1 ? Holder::Gone : Holder::Live;
}

#else
// An flock needs only a read descriptor: a lock file the player may not write (left by
// the game run as root) is opened for reading. Negative, with errno, when neither works.
int StoreLock::open() const {
    const int fd = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
    return ::openat(folder_, name_.c_str(), O_RDONLY | kOpenFlags);
}

StoreLock::Try StoreLock::tryOnce() {
    // Looked at before it is opened: a device there can do things of its own when opened.
    struct stat before {};
    if (::fstatat(folder_, name_.c_str(), &before, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(before.st_mode)) return Try::Unusable;
    } else if (errno != ENOENT) {
        return Try::Impossible;
    }
    const int fd = open();
    // Absent and not to be made: the folder refuses the store's new file as well.
    if (fd < 0) return errno == ENOENT ? Try::Impossible : Try::Unusable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Try::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Try::Held : Try::Unusable;
    }
    // The game that held it may have removed the file as it let go: then the lock is on a
    // file no other game can find, and the path is taken afresh.
    struct stat now {};
    if (::fstatat(folder_, name_.c_str(), &now, 0) != 0 || !sameFile(now, opened)) {
        ::close(fd);
        return Try::Again;
    }
    fd_ = fd;
    writeOwner();
    return Try::Taken;
}

#endif

// Who holds it, as QLockFile writes it, for whoever looks: the process, its program and
// its host. A lock file opened for reading only keeps what it holds.
void StoreLock::writeOwner() const {
    char program[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length < 0) program[0] = '\0';
    char host[HOST_NAME_MAX + 1] = {};
    (void)::gethostname(host, sizeof host - 1);
    const std::string owner =
        std::to_string(storefile::thisProcess()) + '\n' + storefile::nameOf(program) + '\n' + std::string(host) + '\n';
    const storefile::SizeLimitSignalIgnored quiet;
    if (::ftruncate(fd_, 0) != 0) return;
    (void)::pwrite(fd_, owner.data(), owner.size(), 0);
}

}  // namespace varnok

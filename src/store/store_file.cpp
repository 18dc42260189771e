#include "store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "store/new_file.h"
#include "store/size_limit_signal.h"
#include "store/store_path.h"
#include "store/store_text.h"

namespace varnok::storefile {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool isAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

StoreOutcome failure(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? StoreOutcome::NoSpace : StoreOutcome::NotWritable;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The bits, owner and group of `like`, when it is a regular file. A chown the process
// may not make is left: the file is then the process's own, as any new file. The bits
// come after it, as a chown clears some.
void takeAfter(int fd, const struct stat& like) {
    (void)::fchown(fd, like.st_uid, like.st_gid);
    (void)::fchmod(fd, like.st_mode & 07777);
}

}  // namespace

Contents read(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Looked at before it is opened: opening a device can do things of its own.
    if (::stat(name.constData(), &info) != 0) return {isAbsence(errno) ? State::Absent : State::Unreadable, {}};
    if (!S_ISREG(info.st_mode)) return {State::Unreadable, {}};

    // Non-blocking, in case a pipe took the file's place since.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {isAbsence(errno) ? State::Absent : State::Unreadable, {}};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > kMaxStoreBytes) {
        return {State::Unreadable, {}};
    }

    Contents contents{State::Read, {}};
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {State::Unreadable, {}};
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
        if (contents.bytes.size() > kMaxStoreBytes) return {State::Unreadable, {}};
    }
    return contents;
}

bool isReplaceable(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return isAbsence(errno);
    return S_ISREG(info.st_mode);
}

StoreOutcome replace(const QString& path, const std::string& bytes, const QString& like) {
    const QString target = resolved(path);
    const Descriptor folder(
        ::open(QFile::encodeName(folderOf(target)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return StoreOutcome::NotWritable;
    const qsizetype slash = target.lastIndexOf(u'/');
    const SizeLimitSignalIgnored quiet;
    struct stat likeInfo {};
    const bool hasLike = ::stat(QFile::encodeName(like).constData(), &likeInfo) == 0 && S_ISREG(likeInfo.st_mode);
    // A file of its own is made as any new file (the umask applies); one that takes
    // another's place stays private until it has that one's bits.
    NewFile file(folder.get(), QFile::encodeName(target.sliced(slash + 1)).toStdString(), hasLike ? 0600 : 0666);
    if (file.fd() < 0) return failure(errno);
    if (hasLike) takeAfter(file.fd(), likeInfo);
    if (!writeAll(file.fd(), bytes) || ::fsync(file.fd()) != 0) return failure(errno);
    if (!file.putInPlace()) return failure(errno);
    // The rename is lasting only once the folder's entry is on disk too. Best effort: the
    // file itself is already whole under its name.
    (void)::fsync(folder.get());
    return StoreOutcome::Done;
}

}  // namespace varnok::storefile

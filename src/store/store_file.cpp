#include "store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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

// The rename is lasting only once the folder's entry is on disk too. Best effort: the
// file itself is already whole under its name.
void syncFolderOf(const QString& path) {
    const QString folder = QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) (void)::fsync(fd.get());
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

bool replace(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // QSaveFile's own commit ignores a failing sync, so the data is synced here first;
    // an uncommitted QSaveFile drops its new file.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    if (!file.commit()) return false;
    syncFolderOf(path);
    return true;
}

}  // namespace varnok::storefile

#include "store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/new_file.h"
#include "store/plain_file.h"
#include "store/size_limit_signal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace varnok::storefile {
namespace {

#ifdef __EMSCRIPTEN__
// Under node the C library's fsync flushes nothing: node's own is called on the file
// node holds open.
// NOLINTBEGIN
EM_JS(int, nodeSync, (int fd), {
    try {
        require('fs').fsyncSync(FS.getStream(fd).nfd);
        return 0;
    } catch (error) {
        return -1;
    }
});
// NOLINTEND
int syncToDisk(int fd) {
    if (nodeSync(fd) == 0) return 0;
    errno = EIO;
    return -1;
}
#else
int syncToDisk(int fd) { return ::fsync(fd); }
#endif

using plainfile::Descriptor;
using plainfile::writeAll;

StoreOutcome failure(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? StoreOutcome::NoSpace : StoreOutcome::NotWritable;
}

// The bits, owner and group of `like`, when it is a regular file. A chown the process
// may not make is left: the file is then the process's own, as any new file. The bits
// come after it, as a chown clears some.
void takeAfter(int fd, const struct stat& like) {
    (void)::fchown(fd, like.st_uid, like.st_gid);
    (void)::fchmod(fd, like.st_mode & 07777);
}

}  // namespace

StoreOutcome replace(int folder, const std::string& name, const std::string& bytes, const std::string& like) {
    const SizeLimitSignalIgnored quiet;
    struct stat likeInfo {};
    const bool hasLike = ::fstatat(folder, like.c_str(), &likeInfo, 0) == 0 && S_ISREG(likeInfo.st_mode);
    // A file of its own is made as any new file (the umask applies); one that takes
    // another's place stays private until it has that one's bits.
    NewFile file(folder, name, hasLike ? 0600 : 0666);
    if (file.fd() < 0) return failure(errno);
    if (hasLike) takeAfter(file.fd(), likeInfo);
    if (!writeAll(file.fd(), bytes) || syncToDisk(file.fd()) != 0) return failure(errno);
    if (!file.putInPlace()) return failure(errno);
    // The rename is lasting only once the folder's entry is on disk too. Best effort: the
    // file itself is already whole under its name.
    const Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing.get() >= 0) (void)syncToDisk(listing.get());
    return StoreOutcome::Done;
}

}  // namespace varnok::storefile

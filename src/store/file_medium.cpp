#include "store/file_medium.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "store/plain_file.h"
#include "store/store_file.h"
#include "store/store_path.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace varnok {
namespace {

#ifdef __EMSCRIPTEN__
// NOLINTBEGIN
EM_JS(int, nodeMayWrite, (const char* path), {
    try {
        require('fs').accessSync(UTF8ToString(path), require('fs').constants.W_OK);
        return 1;
    } catch (error) {
        return 0;
    }
});
// NOLINTEND

// Under node a descriptor of a folder is only its path again: each call made relative
// to it looks the path up anew. The folder's links are followed once, here, instead, so
// the change still stays in one folder. `held` is the folder's path as taken.
int holdFolder(const std::string& folder, std::string& held) {
    char real[PATH_MAX];
    if (::realpath(folder.c_str(), real) == nullptr) return -1;
    held = real;
    return ::open(real, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool mayWrite(int /*folder*/, const std::string& held, const std::string& name) {
    return nodeMayWrite((held + "/" + name).c_str()) != 0;
}
#else
// O_PATH is all the *at calls need: a folder the player may search but not list will do.
int holdFolder(const std::string& folder, std::string& held) {
    held = folder;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool mayWrite(int folder, const std::string& /*held*/, const std::string& name) {
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0;
}
#endif

// A store the player made read-only is theirs not to touch, even for root, who may write
// it all the same (QSettings refuses the same write).
bool isReadOnly(int folder, const std::string& held, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, 0) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & 0222) == 0 || !mayWrite(folder, held, name);
}

StoreMedium::Loaded loaded(plainfile::Contents contents) {
    switch (contents.state) {
    case plainfile::State::Absent: return {StoreMedium::Kept::Absent, {}};
    case plainfile::State::Read: return {StoreMedium::Kept::Read, std::move(contents.bytes)};
    case plainfile::State::Unreadable: break;
    }
    return {StoreMedium::Kept::Unreadable, {}};
}

}  // namespace

FileMedium::FileMedium(std::string file) : file_(std::move(file)) {}

FileMedium::~FileMedium() { unlock(); }

StoreOutcome FileMedium::lock() {
    // What is not a regular file is left as it is; looked at before any folder or lock
    // is made beside it.
    if (!plainfile::isReplaceable(AT_FDCWD, file_.c_str())) return StoreOutcome::Unreadable;
    const std::string target = storefile::resolved(file_);
    const std::string folder = storefile::folderOf(target);
    if (!storefile::makeFolders(folder)) return StoreOutcome::NotWritable;
    std::string held;
    folder_ = holdFolder(folder, held);
    if (folder_ < 0) return StoreOutcome::NotWritable;
    name_ = storefile::nameOf(target);
    if (isReadOnly(folder_, held, name_)) return StoreOutcome::NotWritable;

    lock_ = std::make_unique<StoreLock>(folder_, name_ + ".lock");
    switch (lock_->acquire()) {
    case StoreLock::Result::Taken: return StoreOutcome::Done;
    case StoreLock::Result::Held: return StoreOutcome::LockHeld;
    case StoreLock::Result::Unusable: return StoreOutcome::LockUnusable;
    case StoreLock::Result::Impossible: break;
    }
    return StoreOutcome::NotWritable;
}

void FileMedium::unlock() {
    lock_.reset();
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
}

StoreMedium::Loaded FileMedium::load() {
    if (folder_ < 0) return loaded(plainfile::read(AT_FDCWD, file_.c_str()));
    return loaded(plainfile::read(folder_, name_.c_str()));
}

StoreOutcome FileMedium::replace(const std::string& bytes) { return storefile::replace(folder_, name_, bytes, name_); }

bool FileMedium::keepDamagedCopy(const std::string& original) {
    // One copy, the newest: an older one was of a file that was mended since. It is as
    // private as the file.
    const std::string copy = name_ + ".damaged";
    return plainfile::isReplaceable(folder_, copy.c_str()) &&
           storefile::replace(folder_, copy, original, name_) == StoreOutcome::Done;
}

}  // namespace varnok

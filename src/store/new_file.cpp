/*
 * Makes a replacement file under cover and renames it over the old one. The constructor clears
 * leftovers and opens the file, the caller writes to fd(), and putInPlace() gives it its final
 * name. `named_` follows whether the temporary name exists, so the destructor removes that name
 * after any failure or early return.
 */
#include "store/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "store/this_process.h"

namespace varnok::storefile {
namespace {

// The process that left ".NAME.PID.tmp", or 0 when `entry` is not such a name.
pid_t leftBy(std::string_view entry, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!entry.starts_with(prefix) || !entry.ends_with(kSuffix)) return 0;
    const std::string_view digits = entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
    // Nine digits are at most 999999999, which a 32-bit pid_t holds without overflow.
    if (digits.empty() || digits.size() > 9) return 0;
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

NewFile::NewFile(int folder, std::string name, unsigned mode)
    : folder_(folder),
      name_(std::move(name)),
      temporaryName_("." + name_ + "." + std::to_string(thisProcess()) + ".tmp") {
    removeLeftovers();
    // An unnamed file can be put in place only through /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) return;
    }
    // O_EXCL refuses a name that already exists, so no other file is ever written into.
    fd_ = ::openat(folder_, temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    named_ = fd_ >= 0;
}

NewFile::~NewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (named_) (void)::unlinkat(folder_, temporaryName_.c_str(), 0);
}

bool NewFile::putInPlace() {
    if (fd_ < 0) return false;
    if (!named_) {
        // Named through /proc: linkat with AT_EMPTY_PATH needs a privilege a player lacks.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        // linkat cannot replace an existing file, so the file gets the temporary name first and
        // the rename does the replacing.
        if (::linkat(AT_FDCWD, self.c_str(), folder_, temporaryName_.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
        named_ = true;
    }
    if (::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) return false;
    // The name is gone with the rename, so the destructor has nothing to remove.
    named_ = false;
    return true;
}

void NewFile::removeLeftovers() const {
    const int listing = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    // From here the stream owns `listing`, and closedir closes it.
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const std::string prefix = "." + name_ + ".";
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t pid = leftBy(entry->d_name, prefix);
        if (pid > 0 && isGone(pid)) (void)::unlinkat(folder_, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace varnok::storefile

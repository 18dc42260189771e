/*
 * Reads and writes whole files by descriptor. A caller gets the content together with a state that
 * tells a missing file from an unusable one, and no partial content is handed out on failure.
 */
#include "store/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "store/store_text.h"

namespace varnok::plainfile {

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

// ENOTDIR means that a part of the path is not a folder, so nothing can be there either.
bool isAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

Contents read(int folder, const char* name) {
    struct stat info {};
    // Looked at before it is opened: opening a device can do things of its own.
    if (::fstatat(folder, name, &info, 0) != 0) return {isAbsence(errno) ? State::Absent : State::Unreadable, {}};
    if (!S_ISREG(info.st_mode)) return {State::Unreadable, {}};

    // Non-blocking, in case a pipe took the file's place since.
    const Descriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {isAbsence(errno) ? State::Absent : State::Unreadable, {}};
    // Checked again on the descriptor, since the name may have come to mean another file after the
    // first look.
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
        // The size seen above may be out of date if the file grows while it is read, so the limit
        // is also kept here.
        if (contents.bytes.size() > kMaxStoreBytes) return {State::Unreadable, {}};
    }
    return contents;
}

bool isReplaceable(int folder, const char* name) {
    struct stat info {};
    if (::fstatat(folder, name, &info, 0) != 0) return isAbsence(errno);
    return S_ISREG(info.st_mode);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part: after 5 of 8 bytes the next starts at offset 5.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, or the loop might never end.
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace varnok::plainfile

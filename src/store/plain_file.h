#pragma once

#include <string>

// The store file through plain POSIX calls, for the file medium of the desktop and of
// the driver built to WebAssembly (whose files, under node, are the real ones). A name
// is looked up in the folder open as `folder` (AT_FDCWD for a path).
namespace varnok::plainfile {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Whether an error of stat or open says that nothing is there.
bool isAbsence(int error);

enum class State {
    Absent,      // nothing there (yet)
    Read,        // a regular file, read whole
    Unreadable,  // something that is not a regular file, too large, or failing to read
};

struct Contents {
    State state = State::Absent;
    std::string bytes;
};

// Never opens a pipe, a device or a folder for reading, so it never blocks on one. A
// file over kMaxStoreBytes is unreadable.
Contents read(int folder, const char* name);

// Whether `path` names nothing or, through any links, a regular file: what may be
// replaced.
bool isReplaceable(int folder, const char* name);

// False, with errno set, when a write fails or makes no progress.
bool writeAll(int fd, const std::string& bytes);

}  // namespace varnok::plainfile

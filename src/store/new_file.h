#pragma once

#include <string>

namespace varnok::storefile {

// A new file made in a folder to take the place of one of its files whole. It is made
// unnamed (O_TMPFILE) where the file system allows, so that a kill leaves nothing; it
// is named only for the instant before the rename, or for the whole write where no
// unnamed file can be made, and then as ".NAME.PID.tmp": a name only the game makes,
// which a later save removes once that game is gone.
class NewFile {
public:
    // In the folder open as `folder`, for the file `name` in it, made with `mode` (less
    // the umask). Leftovers of games that are gone are removed first.
    NewFile(int folder, std::string name, unsigned mode);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The descriptor to write to; negative when none could be made (errno tells why).
    int fd() const { return fd_; }
    // Renames the new file over `name`; false (errno set) when that fails, the old file
    // then as it was.
    bool putInPlace();

private:
    void removeLeftovers() const;

    int folder_;
    std::string name_;
    std::string temporaryName_;  // ".NAME.PID.tmp"
    int fd_ = -1;
    bool named_ = false;  // whether temporaryName_ is on disk and ours to remove
};

}  // namespace varnok::storefile

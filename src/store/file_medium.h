#pragma once

#include <memory>
#include <string>

#include "store/store_lock.h"
#include "store/text_store.h"

namespace varnok {

// The store file on disk, through plain POSIX calls: the medium of the window's store and
// of the driver, built for the desktop and to WebAssembly (its files, under node, the
// real ones).
//
// Only a regular file (through symbolic links too) is read or replaced; a pipe, a device
// or a folder in its place is never opened. A change takes the folder of the file the
// path resolves to once, and takes the lock, reads, writes and renames relative to it, so
// a folder link repointed meanwhile cannot mix two folders' files. A file the player made
// read-only is not replaced. A damaged file's original is kept beside it as ".damaged",
// as private as the file.
class FileMedium final : public StoreMedium {
public:
    explicit FileMedium(std::string file);
    ~FileMedium() override;
    FileMedium(const FileMedium&) = delete;
    FileMedium& operator=(const FileMedium&) = delete;

    StoreOutcome lock() override;
    void unlock() override;
    Loaded load() override;
    StoreOutcome replace(const std::string& bytes) override;
    bool keepDamagedCopy(const std::string& original) override;

private:
    std::string file_;
    // While a change runs: the folder it holds open, the file's name in it, the lock.
    int folder_ = -1;
    std::string name_;
    std::unique_ptr<StoreLock> lock_;
};

}  // namespace varnok

#pragma once

#include <string>

#include "store/text_store.h"

namespace varnok {

// The store file on Windows, through the Win32 API with wide (UTF-16) paths, so that a
// profile folder of any name works. The same promises as the desktop's file: a change
// holds an exclusive LockFileEx on "Varnok.conf.lock" beside the file (waited for two
// seconds, then told as held), the new text is written beside the old, flushed and
// swapped in whole; a file the player made read-only is not replaced; only a file on
// disk is read (a folder or a pipe in its place is unreadable and left alone); a damaged
// file's original is kept beside it as ".damaged". Through a link the file it points at
// is changed and the link stays; a link that points at nothing is not written.
class Win32FileMedium final : public StoreMedium {
public:
    explicit Win32FileMedium(std::wstring file);
    ~Win32FileMedium() override;
    Win32FileMedium(const Win32FileMedium&) = delete;
    Win32FileMedium& operator=(const Win32FileMedium&) = delete;

    StoreOutcome lock() override;
    void unlock() override;
    Loaded load() override;
    StoreOutcome replace(const std::string& bytes) override;
    bool keepDamagedCopy(const std::string& original) override;

private:
    std::wstring file_;
    std::wstring place_;    // the file itself, links followed, while a change runs
    void* lock_ = nullptr;  // the lock file's HANDLE while a change runs
};

// The store at a file given by its wide path, or at the player's own
// (%APPDATA%\Varnok\Varnok.conf): the Windows edition's store, the driver's included.
class Win32FileStore final : public TextStore {
public:
    Win32FileStore();
    explicit Win32FileStore(const std::wstring& file);
};

}  // namespace varnok

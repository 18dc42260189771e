#pragma once

// The one change of the lasting store, written once for every place it is kept (the
// file on disk, the page's storage): read the text as it is now under the medium's lock,
// mend a damaged text once its original is kept, apply the edit, verify it and replace
// the text whole. Standard C++ only; each medium is a thin class of its own.

#include <functional>
#include <memory>
#include <string>

#include "form/settings_store.h"
#include "store/store_text.h"

namespace varnok {

// Where a TextStore keeps its text. A change is lock(), load(), keepDamagedCopy() when
// the text is damaged, replace(), then unlock(), which follows every lock() however it
// ended.
class StoreMedium {
public:
    enum class Kept { Absent, Read, Unreadable };
    struct Loaded {
        Kept kept = Kept::Absent;
        std::string bytes;
    };

    virtual ~StoreMedium() = default;

    // Starts a change: whatever it needs first, then the lock. Done, or why no change can
    // be made; nothing has been changed then.
    virtual StoreOutcome lock() = 0;
    virtual void unlock() = 0;
    // The text as it is now; within a change, as the change will replace it.
    virtual Loaded load() = 0;
    // Within a change: replaces the text whole, or leaves it as it was.
    virtual StoreOutcome replace(const std::string& bytes) = 0;
    // Within a change: keeps the original of a damaged text beside it before it is
    // mended. False when no copy can be kept: the damage is then left in place.
    virtual bool keepDamagedCopy(const std::string& original) = 0;
};

// The store over one medium. Reads come from the text as last read or written; every
// change is made under the medium's lock on the text as it is then, and lands whole or
// not at all. Nothing is read until refresh().
class TextStore : public SettingsStore {
public:
    explicit TextStore(std::unique_ptr<StoreMedium> medium);

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;
    bool refresh() override;

private:
    // One body for both changes: the program is at its size budget.
    StoreOutcome change(const std::function<StoreOutcome(StoreText&)>& edit);

    std::unique_ptr<StoreMedium> medium_;
    StoreText seen_;  // the text as last read or written
};

}  // namespace varnok

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnok {

using StoreEntries = std::vector<std::pair<std::string, std::string>>;

// How a change of the store ended: done, or why it was not made (the store then holds
// what it held before).
enum class StoreOutcome {
    Done,
    LockHeld,      // another running game is changing the store
    LockUnusable,  // the lock file beside the store cannot be opened at all
    NotWritable,   // the file or its folder cannot be written
    NoSpace,       // the disk is full, or a quota or a file-size limit is reached
    Unreadable,    // the file is not one the game can read, so it is left alone
    TooLarge,      // the file would grow past what the game reads back
};

// The per-user lasting store of application "Varnok": text values by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or nothing when the key is absent. A stored empty text is
    // given as stored.
    virtual std::optional<std::string> read(std::string_view section, std::string_view key) const = 0;

    // Writes every entry, in order, and makes them lasting. All or nothing: unless Done,
    // the store holds what it held before and nothing was saved.
    virtual StoreOutcome write(std::string_view section, const StoreEntries& entries) = 0;

    // Removes a key; unless Done, the removal was not made lasting.
    virtual StoreOutcome remove(std::string_view section, std::string_view key) = 0;

    // Takes the store as it is now for the reads that follow: another running game may
    // have saved since. False when it cannot be read at all; the reads then find nothing.
    virtual bool refresh() { return true; }

    // Why a change failed, in this store's own words, where the save file's words (a
    // disk, a file) are not true of it; nothing for the file's.
    virtual std::optional<std::string_view> ownCause(StoreOutcome outcome) const {
        (void)outcome;
        return std::nullopt;
    }

    // What the player is told of a store that cannot be read, in this store's own words
    // where the save file's are not true of it; nothing for the file's.
    virtual std::optional<std::string_view> ownUnreadableMessage() const { return std::nullopt; }

    std::string read(std::string_view section, std::string_view key, std::string_view fallback) const {
        auto value = read(section, key);
        return value ? std::move(*value) : std::string(fallback);
    }
};

}  // namespace varnok

/*
 * Keeps values in a map under section and key together; while a refusal is set, changes are
 * answered with its cause.
 */
#include "driver/memory_store.h"

namespace varnok {

std::optional<std::string> MemoryStore::read(std::string_view section, std::string_view key) const {
    auto it = values_.find({std::string(section), std::string(key)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

StoreOutcome MemoryStore::write(std::string_view section, const StoreEntries& entries) {
    // Tested before the first entry, so a refused write changes nothing.
    if (refusal_ != StoreOutcome::Done) return refusal_;
    for (const auto& [key, value] : entries) values_[{std::string(section), key}] = value;
    return StoreOutcome::Done;
}

StoreOutcome MemoryStore::remove(std::string_view section, std::string_view key) {
    if (refusal_ != StoreOutcome::Done) return refusal_;
    // Removing an absent key still counts as Done.
    values_.erase({std::string(section), std::string(key)});
    return StoreOutcome::Done;
}

}  // namespace varnok

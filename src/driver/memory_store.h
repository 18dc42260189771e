#pragma once

#include <map>
#include <string>

#include "form/settings_store.h"

namespace varnok {

// A store that lasts as long as the object; for tests and a driver run without a file.
// It can be told to refuse writes, as a full disk or a read-only file would (or with
// another cause).
class MemoryStore final : public SettingsStore {
public:
    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;

    void refuseWrites(bool refuse, StoreOutcome cause = StoreOutcome::NotWritable) {
        refusal_ = refuse ? cause : StoreOutcome::Done;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
    StoreOutcome refusal_ = StoreOutcome::Done;
};

}  // namespace varnok

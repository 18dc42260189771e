#pragma once

#include <string>

#include "form/settings_store.h"
#include "store/store_text.h"

namespace varnok {

// The store file with plain POSIX file calls, for the driver built to WebAssembly (run
// under node, its files the real ones): the desktop's outcomes without Qt. A pipe, a
// device or a folder in the file's place is never opened and never replaced; a change
// lands whole (written beside, renamed over) or not at all; a damaged file is copied
// beside it as ".damaged" before the first change mends it. It takes no lock: the
// driver is run one at a time.
class PlainFileStore final : public SettingsStore {
public:
    explicit PlainFileStore(std::string file);

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;
    bool refresh() override;

private:
    template <typename Edit>
    StoreOutcome change(const Edit& edit);

    std::string file_;
    StoreText seen_;
};

}  // namespace varnok

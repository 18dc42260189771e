#pragma once

#include <string_view>

#include "form/settings_store.h"
#include "store/store_text.h"
#include "web/saves_host.h"

namespace varnok {

// The saves in the browser: the same INI text the desktop keeps in Varnok.conf, read and
// written by the same code. Reads come from the text as last read; every change is made
// under the lock on the text as stored then, verified, and kept whole or not at all.
class BrowserStore final : public SettingsStore {
public:
    // Why the last change was not made, for the page to tell beside the game's message.
    enum class Failure { None, Unreadable, TooLarge, NotWritable, Quota, Refused };

    explicit BrowserStore(SavesHost& host) : host_(host) {}

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;
    bool refresh() override;
    // The page's causes: its storage, not a disk or a file.
    std::optional<std::string_view> ownCause(StoreOutcome outcome) const override;

    Failure lastFailure() const { return lastFailure_; }

private:
    template <typename Edit>
    StoreOutcome change(const Edit& edit);

    SavesHost& host_;
    StoreText seen_;
    Failure lastFailure_ = Failure::None;
};

const char* failureName(BrowserStore::Failure failure);

}  // namespace varnok

#pragma once

#include <string_view>

#include "form/settings_store.h"
#include "store/text_store.h"
#include "web/saves_host.h"

namespace varnok {

class PageMedium;

// The saves in the browser: the same INI text the desktop keeps in Varnok.conf, changed
// by the same TextStore over the page's storage. The page has no place beside the text
// for a copy of a damaged original, so a damaged text keeps its damage.
class BrowserStore final : public SettingsStore {
public:
    // Why the last change was not made, for the page to tell beside the game's message.
    enum class Failure { None, Unreadable, TooLarge, NotWritable, Quota, Refused };

    explicit BrowserStore(SavesHost& host);

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;
    bool refresh() override;
    // The page's causes: its storage, not a disk or a file.
    std::optional<std::string_view> ownCause(StoreOutcome outcome) const override;
    std::optional<std::string_view> ownUnreadableMessage() const override;

    Failure lastFailure() const { return lastFailure_; }

private:
    explicit BrowserStore(std::unique_ptr<PageMedium> page);
    StoreOutcome told(StoreOutcome outcome);

    PageMedium* page_;  // owned by text_
    TextStore text_;
    Failure lastFailure_ = Failure::None;
};

const char* failureName(BrowserStore::Failure failure);

}  // namespace varnok

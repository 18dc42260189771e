#pragma once

#include <QString>
#include <functional>

#include "form/settings_store.h"
#include "store/store_text.h"

namespace varnok {

// The game's lasting store on disk: an INI file in QSettings' format and place (the
// per-user $XDG_CONFIG_HOME/Varnok/Varnok.conf), or at a given path. Reads come from the
// file as it was last read; every change is made under the lock on the file as it is
// then, and lands whole or not at all.
class IniFileStore final : public SettingsStore {
public:
    IniFileStore();                              // the per-user store
    explicit IniFileStore(const QString& file);  // an INI file

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override;
    StoreOutcome remove(std::string_view section, std::string_view key) override;
    bool refresh() override;

private:
    // Applies `edit` to the file's text as it is now and writes the result when the edit
    // lands. One body for both changes: the program is at its size budget.
    StoreOutcome change(const std::function<StoreOutcome(StoreText&)>& edit);
    bool keepDamagedCopy(const QString& target, const std::string& original);

    QString file_;
    StoreText seen_;  // the file as last read or written
};

}  // namespace varnok

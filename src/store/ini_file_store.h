#pragma once

#include <QString>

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
    bool write(std::string_view section, const StoreEntries& entries) override;
    bool remove(std::string_view section, std::string_view key) override;
    bool refresh() override;

    // Where the last store file that was damaged was kept before a write replaced it;
    // empty when there was none.
    QString damagedCopy() const { return damagedCopy_; }

private:
    // Applies `edit` to the file's text as it is now and writes the result when the edit
    // lands.
    template <typename Edit>
    StoreOutcome change(const Edit& edit);
    bool keepDamagedCopy(const std::string& original);

    QString file_;
    StoreText seen_;  // the file as last read or written
    QString damagedCopy_;
};

}  // namespace varnok

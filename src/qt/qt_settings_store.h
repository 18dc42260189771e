#pragma once

#include <QString>
#include <functional>

#include "form/settings_store.h"
#include "qt/ini_document.h"

namespace varnok {

// The game's lasting store: an INI file in QSettings' format and place (the per-user
// $XDG_CONFIG_HOME/Varnok/Varnok.conf), or at a given path. Reads come from the file as
// it was last read; every change is made under the lock on the file as it is then, and
// lands whole or not at all.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();                              // the per-user store
    explicit QtSettingsStore(const QString& file);  // an INI file

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    bool write(std::string_view section, const StoreEntries& entries) override;
    bool remove(std::string_view section, std::string_view key) override;
    bool refresh() override;

    QString fileName() const { return file_; }
    // Where the last store file that was damaged was kept before a write replaced it;
    // empty when there was none.
    QString damagedCopy() const { return damagedCopy_; }

private:
    // Applies `edit` to the file as it is now and writes the result, only if every key
    // then reads as `edit` put into `expected` (which starts as what the file holds).
    bool change(const std::function<bool(IniDocument&, IniDocument::Values&)>& edit);
    bool keepDamagedCopy(const QByteArray& original);

    QString file_;
    IniDocument seen_;  // the file as last read or written
    QString damagedCopy_;
};

}  // namespace varnok

#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "form/settings_store.h"

namespace varnok {

// The game's lasting store: QSettings, either the per-user file of application
// "Varnok" or an INI file at a given path.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();                             // the per-user store
    explicit QtSettingsStore(const QString& file);  // an INI file

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    bool write(std::string_view section, const StoreEntries& entries) override;
    bool remove(std::string_view section, std::string_view key) override;

    QString fileName() const { return settings_->fileName(); }
    // Where a store file that could not be read whole was kept before the first
    // write replaced it; empty when there was none.
    QString damagedCopy() const { return damagedCopy_; }

private:
    std::unique_ptr<QSettings> open() const;
    void reopen();
    bool sync();
    bool repairDamagedFile();

    QString file_;  // empty: the per-user store
    std::unique_ptr<QSettings> settings_;
    bool damaged_ = false;
    QString damagedCopy_;
};

}  // namespace varnok

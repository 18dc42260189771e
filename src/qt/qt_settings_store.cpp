#include "qt/qt_settings_store.h"

#include <QFile>
#include <QStringList>
#include <utility>
#include <vector>

namespace varnok {
namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString keyPath(std::string_view section, std::string_view key) { return qt(section) + '/' + qt(key); }

// QSettings parses a section only when it is first used, and reports a damaged line
// only then; parse them all now, or the first write would fail on an old error.
bool isDamaged(const QSettings& settings) {
    (void)settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(open()) { damaged_ = isDamaged(*settings_); }

QtSettingsStore::QtSettingsStore(const QString& file) : file_(file), settings_(open()) {
    damaged_ = isDamaged(*settings_);
}

std::unique_ptr<QSettings> QtSettingsStore::open() const {
    if (file_.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Varnok"), QStringLiteral("Varnok"));
    return std::make_unique<QSettings>(file_, QSettings::IniFormat);
}

// QSettings keeps the first error it met, so a fresh object is the only way to learn
// whether the next write succeeds. It shares the parsed file with the old one.
void QtSettingsStore::reopen() {
    settings_.reset();
    settings_ = open();
}

std::optional<std::string> QtSettingsStore::read(std::string_view section, std::string_view key) const {
    const QVariant value = settings_->value(keyPath(section, key));
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with a comma reads as a list; take it back as one text.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

// A store file that QSettings could not parse whole would be rewritten from the part
// it understood, and every later sync would report the damage again. So before the
// first write the original is kept beside it, and the file is made anew from what was
// understood. False when no copy could be kept: then the file is left alone.
bool QtSettingsStore::repairDamagedFile() {
    if (!damaged_) return true;
    const QString original = settings_->fileName();
    for (int n = 0; n < 100 && damagedCopy_.isEmpty(); ++n) {
        const QString copy = original + QStringLiteral(".damaged") + (n == 0 ? QString() : QString::number(n));
        if (QFile::exists(copy)) continue;
        if (!QFile::copy(original, copy)) return false;
        damagedCopy_ = copy;
    }
    if (damagedCopy_.isEmpty()) return false;

    std::vector<std::pair<QString, QVariant>> understood;
    for (const QString& key : settings_->allKeys()) understood.emplace_back(key, settings_->value(key));
    settings_.reset();
    if (!QFile::remove(original)) {
        settings_ = open();
        return false;
    }
    settings_ = open();
    for (const auto& [key, value] : understood) settings_->setValue(key, value);
    damaged_ = false;
    return true;
}

bool QtSettingsStore::sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool QtSettingsStore::write(std::string_view section, const StoreEntries& entries) {
    if (!repairDamagedFile()) return false;
    std::vector<std::pair<QString, QVariant>> before;
    for (const auto& [key, value] : entries) {
        const QString path = keyPath(section, key);
        before.emplace_back(path, settings_->value(path));
        settings_->setValue(path, qt(value));
    }
    if (sync()) return true;

    // Put back what the file still holds, so that nothing reads the failed write as
    // saved, and start afresh for the next attempt.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (it->second.isValid()) {
            settings_->setValue(it->first, it->second);
        } else {
            settings_->remove(it->first);
        }
    }
    reopen();
    return false;
}

bool QtSettingsStore::remove(std::string_view section, std::string_view key) {
    if (!repairDamagedFile()) return false;
    const QString path = keyPath(section, key);
    const QVariant before = settings_->value(path);
    settings_->remove(path);
    if (sync()) return true;
    if (before.isValid()) settings_->setValue(path, before);
    reopen();
    return false;
}

}  // namespace varnok

#include "qt/qt_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "qt/ini_text.h"
#include "qt/store_file.h"
#include "qt/store_lock.h"

namespace varnok {
namespace {

QString qt(std::string_view text) {
    return ini::fromUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString keyOf(std::string_view section, std::string_view key) { return IniDocument::fullKey(qt(section), qt(key)); }

// Where QSettings keeps the per-user file of organisation and application "Varnok".
QString perUserFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Varnok/Varnok.conf");
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(perUserFile()) {}

QtSettingsStore::QtSettingsStore(const QString& file) : file_(file) { refresh(); }

bool QtSettingsStore::refresh() {
    const storefile::Contents now = storefile::read(file_);
    seen_ = IniDocument::parse(now.bytes);
    return now.state != storefile::State::Unreadable;
}

std::optional<std::string> QtSettingsStore::read(std::string_view section, std::string_view key) const {
    const std::optional<QString> text = seen_.text(keyOf(section, key));
    if (!text) return std::nullopt;
    return text->toStdString();
}

bool QtSettingsStore::write(std::string_view section, const StoreEntries& entries) {
    return change([&](IniDocument& document, IniDocument::Values& expected) {
        for (const auto& [key, value] : entries) {
            const QString full = keyOf(section, key);
            if (!document.set(full, qt(value))) return false;
            expected[full] = qt(value);
        }
        return true;
    });
}

bool QtSettingsStore::remove(std::string_view section, std::string_view key) {
    return change([&](IniDocument& document, IniDocument::Values& expected) {
        const QString full = keyOf(section, key);
        document.remove(full);
        expected.erase(full);
        return true;
    });
}

bool QtSettingsStore::change(const std::function<bool(IniDocument&, IniDocument::Values&)>& edit) {
    // What is not a regular file is left as it is; looked at before any folder or lock
    // is made beside it.
    if (!storefile::isReplaceable(file_)) return false;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;
    StoreLock lock(file_);
    if (!lock.acquire()) return false;

    // The file as it is now: another running game may have saved since it was read.
    const storefile::Contents now = storefile::read(file_);
    if (now.state == storefile::State::Unreadable) return false;
    IniDocument document = IniDocument::parse(now.bytes);
    // A damaged file is mended before the first write, once its original is kept beside
    // it. When no copy can be kept, the write goes on with the damage left in place, so
    // that nothing of the original is lost and saving still works.
    if (document.damaged() && keepDamagedCopy(now.bytes)) document.repair();

    IniDocument::Values expected = document.values();
    if (!edit(document, expected)) return false;
    // Nothing is written that would not read back as meant.
    const QByteArray bytes = document.bytes();
    if (IniDocument::parse(bytes).values() != expected) return false;
    if (!storefile::replace(file_, bytes)) return false;
    seen_ = std::move(document);
    return true;
}

bool QtSettingsStore::keepDamagedCopy(const QByteArray& original) {
    // One copy, the newest: an older one was of a file that was mended since.
    const QString copy = file_ + QStringLiteral(".damaged");
    if (!storefile::isReplaceable(copy) || !storefile::replace(copy, original)) return false;
    damagedCopy_ = copy;
    return true;
}

}  // namespace varnok

#include "store/ini_file_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/store_file.h"
#include "store/store_lock.h"
#include "store/store_path.h"

namespace varnok {
namespace {

// Where QSettings keeps the per-user file of organisation and application "Varnok".
QString perUserFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Varnok/Varnok.conf");
}

}  // namespace

IniFileStore::IniFileStore() : IniFileStore(perUserFile()) {}

IniFileStore::IniFileStore(const QString& file) : file_(file) { refresh(); }

bool IniFileStore::refresh() {
    const storefile::Contents now = storefile::read(file_);
    seen_ = StoreText(now.bytes);
    return now.state != storefile::State::Unreadable;
}

std::optional<std::string> IniFileStore::read(std::string_view section, std::string_view key) const {
    return seen_.read(section, key);
}

StoreOutcome IniFileStore::write(std::string_view section, const StoreEntries& entries) {
    return change([&](StoreText& text) { return text.write(section, entries); });
}

StoreOutcome IniFileStore::remove(std::string_view section, std::string_view key) {
    return change([&](StoreText& text) { return text.remove(section, key); });
}

StoreOutcome IniFileStore::change(const std::function<StoreOutcome(StoreText&)>& edit) {
    // What is not a regular file is left as it is; looked at before any folder or lock
    // is made beside it.
    if (!storefile::isReplaceable(file_)) return StoreOutcome::Unreadable;
    const QString target = storefile::resolved(file_);
    if (!QDir().mkpath(storefile::folderOf(target))) return StoreOutcome::NotWritable;
    StoreLock lock(target);
    switch (lock.acquire()) {
    case StoreLock::Result::Taken: break;
    case StoreLock::Result::Held: return StoreOutcome::LockHeld;
    case StoreLock::Result::Impossible: return StoreOutcome::NotWritable;
    }

    // The file as it is now: another running game may have saved since it was read.
    const storefile::Contents now = storefile::read(target);
    if (now.state == storefile::State::Unreadable) return StoreOutcome::Unreadable;
    StoreText text(now.bytes);
    // A damaged file is mended before the first write, once its original is kept beside
    // it. When no copy can be kept, the write goes on with the damage left in place, so
    // that nothing of the original is lost and saving still works.
    if (text.damaged() && keepDamagedCopy(target, now.bytes)) text.repair();

    const StoreOutcome outcome = edit(text);
    if (outcome != StoreOutcome::Done) return outcome;
    const StoreOutcome written = storefile::replace(target, text.bytes(), target);
    if (written != StoreOutcome::Done) return written;
    seen_ = std::move(text);
    return StoreOutcome::Done;
}

bool IniFileStore::keepDamagedCopy(const QString& target, const std::string& original) {
    // One copy, the newest: an older one was of a file that was mended since. It is as
    // private as the file.
    const QString copy = target + QStringLiteral(".damaged");
    return storefile::isReplaceable(copy) && storefile::replace(copy, original, target) == StoreOutcome::Done;
}

}  // namespace varnok

#include "store/ini_file_store.h"

#include <QDir>
#include <QFile>

#include "store/file_medium.h"

namespace varnok {
namespace {

// Where QSettings keeps the per-user file of organisation and application "Varnok". A
// relative XDG_CONFIG_HOME is ignored, as the base-directory rules say, so the saves never
// follow the working folder.
QString perUserFile() {
    const QString configured = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    const QString base = QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Varnok/Varnok.conf");
}

}  // namespace

IniFileStore::IniFileStore() : IniFileStore(perUserFile()) {}

IniFileStore::IniFileStore(const QString& file)
    : TextStore(std::make_unique<FileMedium>(QFile::encodeName(file).toStdString())) {
    refresh();
}

}  // namespace varnok

#include "store/store_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <string>

namespace varnok::storefile {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

}  // namespace

QString resolved(const QString& path) {
    std::string current = QFile::encodeName(path).toStdString();
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) break;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) target.insert(0, current, 0, slash + 1);
        }
        current = std::move(target);
    }
    return QFile::decodeName(QByteArray::fromStdString(current));
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.first(slash);
}

}  // namespace varnok::storefile

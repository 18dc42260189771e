#include "qt/game_icon.h"

#include <QDir>
#include <QString>

namespace varnok::qticon {

QIcon gameIcon() {
    QIcon icon;
    const QDir renderings(QStringLiteral(":/icons"));
    for (const QString& file : renderings.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        icon.addFile(renderings.filePath(file));
    }
    return icon;
}

}  // namespace varnok::qticon

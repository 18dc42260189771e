#include "qt/game_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "qt/first_paint.h"
#include "qt/icon_sizes.h"

namespace varnok::qticon {

QIcon gameIcon() {
    QIcon icon;
    // Named files in a named format read by Qt's own PNG reader: no look through the
    // folder, and no image format plugin loaded to be asked whether it knows the data.
    for (const int size : kEmbeddedSizes) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

void setOnceFirstFrameIsShown(QWidget& window) {
    firstpaint::afterFirstFrame(window, [](QWidget& shown) { shown.setWindowIcon(gameIcon()); });
}

}  // namespace varnok::qticon

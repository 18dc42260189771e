#include "qt/embedded_faces.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QResource>
#include <QString>

#include "qt/face_places.h"

namespace varnok::qtfonts {

EmbeddedFaces::EmbeddedFaces() {
    started_ = pthread_create(&preparing_, nullptr, &EmbeddedFaces::prepare, this) == 0;
    if (!started_) prepare(this);  // no thread to be had: the same work, only not beside anything
}

EmbeddedFaces::~EmbeddedFaces() { finishPreparing(); }

void* EmbeddedFaces::prepare(void* faces) {
    // Parsing the configuration and mapping its caches is most of the first font's
    // cost; Qt's database finds it done. Should it fail, Qt's first use tries again.
    FcInit();
    // No QObject here: the first thread to make one would be taken for Qt's main thread.
    static_cast<EmbeddedFaces*>(faces)->faces_ = QResource(QStringLiteral(":/fonts/faces")).uncompressedData();
    return nullptr;
}

void EmbeddedFaces::finishPreparing() {
    if (started_) pthread_join(preparing_, nullptr);
    started_ = false;
}

bool EmbeddedFaces::registerWithQt() {
    finishPreparing();
    bool all = true;
    for (const FacePlace& place : kFacePlaces) {
        if (place.offset + place.size > static_cast<std::size_t>(faces_.size())) return false;
        const QByteArray face =
            QByteArray::fromRawData(faces_.constData() + place.offset, static_cast<qsizetype>(place.size));
        all = QFontDatabase::addApplicationFontFromData(face) >= 0 && all;
    }
    return all;
}

}  // namespace varnok::qtfonts

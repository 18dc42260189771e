#include "qt/embedded_faces.h"

#include <fontconfig/fontconfig.h>
#include <lzma.h>

#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <cstddef>
#include <cstdint>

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
    static_cast<EmbeddedFaces*>(faces)->faces_ = decompressed(QResource(QStringLiteral(":/fonts/faces.xz")));
    return nullptr;
}

// The faces, decoded in one call straight into their buffer; empty if they cannot be,
// and then no face is registered (the window falls back to the system's faces).
QByteArray EmbeddedFaces::decompressed(const QResource& packed) {
    QByteArray faces(static_cast<qsizetype>(kFacesBytes), Qt::Uninitialized);
    std::uint64_t memoryLimit = UINT64_MAX;
    std::size_t in = 0;
    std::size_t out = 0;
    const lzma_ret done =
        lzma_stream_buffer_decode(&memoryLimit, 0, nullptr, packed.data(), &in, static_cast<std::size_t>(packed.size()),
                                  reinterpret_cast<std::uint8_t*>(faces.data()), &out, kFacesBytes);
    if (done != LZMA_OK || out != kFacesBytes) return {};
    return faces;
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

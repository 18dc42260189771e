#include "qt/embedded_faces.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace varnok::qtfonts {
namespace {

constexpr std::array<const char*, 4> kFaceFiles = {":/fonts/ComicRelief-400.ttf", ":/fonts/ComicRelief-700.ttf",
                                                   ":/fonts/VarnokSans-Regular.ttf", ":/fonts/VarnokSans-Bold.ttf"};

}  // namespace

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
    auto& self = *static_cast<EmbeddedFaces*>(faces);
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        self.faces_[i] = QResource(QString::fromLatin1(kFaceFiles[i])).uncompressedData();
    }
    return nullptr;
}

void EmbeddedFaces::finishPreparing() {
    if (started_) pthread_join(preparing_, nullptr);
    started_ = false;
}

bool EmbeddedFaces::registerWithQt() {
    finishPreparing();
    bool all = true;
    for (const QByteArray& face : faces_) {
        all = !face.isEmpty() && QFontDatabase::addApplicationFontFromData(face) >= 0 && all;
    }
    return all;
}

}  // namespace varnok::qtfonts

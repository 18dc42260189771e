#include "qt/embedded_faces.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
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
    // cost; Qt's database finds it done. Should it fail, Qt tries again and says why.
    FcInit();
    auto& self = *static_cast<EmbeddedFaces*>(faces);
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        QFile file(QString::fromLatin1(kFaceFiles[i]));
        if (file.open(QIODevice::ReadOnly)) self.faces_[i] = file.readAll();  // decompressed as it is read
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

#include "qt/fonts.h"

#include <QString>
#include <cmath>

#include "qt/embedded_faces.h"

namespace varnok::qtfonts {
namespace {

constexpr double kDesignedDpi = 96.0;
constexpr double kDefaultPoints = 8.25;
const QString kDialogFace = QStringLiteral("Varnok Sans");
const QString kComicFace = QStringLiteral("Comic Relief");

QFont make(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * kDesignedDpi / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

// No default: a face added to the designs fails to build until it is mapped here.
const QString& familyOf(Face face) {
    switch (face) {
    case Face::ComicSans: return kComicFace;
    case Face::SansSerif: return kDialogFace;
    }
    return kDialogFace;  // out of range: the design check refuses it first
}

}  // namespace

bool registerEmbeddedFaces() {
    static EmbeddedFaces faces;  // outlives the application, whose font database reads the bytes
    return faces.registerWithQt();
}

QFont dialogFont() { return make(kDialogFace, kDefaultPoints, false); }

QFont fontFor(const std::optional<FontSpec>& spec) {
    if (!spec) return dialogFont();
    return make(familyOf(spec->face), spec->points, spec->bold);
}

}  // namespace varnok::qtfonts

#include "qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <cmath>
#include <memory>

#include "qt/face_files.h"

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

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

bool hasCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr) return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

}  // namespace

bool loadFontconfig() {
    const std::unique_ptr<FcConfig, ConfigRelease> config(FcConfigCreate());
    if (!config) return false;
    // No name: the system's fonts.conf, or FONTCONFIG_FILE's, which includes the user's.
    if (FcConfigParseAndLoad(config.get(), nullptr, FcTrue) == FcFalse) return false;
    // Without a cache folder fontconfig would read every font file at each start; its
    // own start adds one in that case, so that one is left to it.
    if (!hasCacheFolder(config.get())) return false;
    // Builds the font lists from the caches and takes a reference of its own.
    return FcConfigSetCurrent(config.get()) == FcTrue;
}

QString facesFolder() {
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QString installed = program + QLatin1String(kInstalledFacesFromProgram);
    // Installed, the build tree's place does not exist; in a build tree, the installed
    // one does not. Asked in that order, a stray fonts/ beside an installed program is
    // never taken.
    if (QFileInfo::exists(installed + QLatin1Char('/') + QLatin1String(kFaceFiles[0]))) return installed;
    return program + QLatin1String(kBuiltFacesFromProgram);
}

bool registerFaces(const QString& folder) {
    bool all = true;
    for (const char* file : kFaceFiles) {
        // Given by name, the database hands FreeType the path, which maps the file and
        // reads only what is drawn. A file that is missing or no face is refused here.
        all = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file)) >= 0 && all;
    }
    return all;
}

QFont dialogFont() { return make(kDialogFace, kDefaultPoints, false); }

QFont fontFor(const std::optional<FontSpec>& spec) {
    if (!spec) return dialogFont();
    return make(familyOf(spec->face), spec->points, spec->bold);
}

}  // namespace varnok::qtfonts

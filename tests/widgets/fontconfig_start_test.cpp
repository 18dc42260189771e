// The game loads fontconfig's configuration itself, to skip the parse of the folder of
// optional rules that fontconfig's own start does: what it loads must be exactly what
// fontconfig would have loaded, and a configuration that cannot be loaded must leave
// fontconfig to start as it always does.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "qt/fonts.h"

namespace varnok::widget_tests {
namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

struct ListRelease {
    void operator()(FcStrList* list) const { FcStrListDone(list); }
};

std::set<std::string> strings(FcStrList* raw) {
    const std::unique_ptr<FcStrList, ListRelease> list(raw);
    std::set<std::string> all;
    while (const FcChar8* entry = FcStrListNext(list.get())) all.insert(reinterpret_cast<const char*>(entry));
    return all;
}

// The files a configuration was read from, loaded or only parsed.
std::set<std::pair<std::string, bool>> configFiles(FcConfig* config) {
    std::set<std::pair<std::string, bool>> files;
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(config, &it);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &it, &name, &description, &enabled) == FcFalse) break;
        files.emplace(reinterpret_cast<const char*>(name), enabled == FcTrue);
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &it) == FcTrue);
    return files;
}

// The system's face a configuration picks for `family`, with everything it would be
// drawn with (hinting, antialiasing, subpixel order, filter), as text.
std::string systemMatch(FcConfig* config, const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontSetMatch(config, &system, 1, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return "no match";
    FcChar8* text = FcNameUnparse(match);
    std::string unparsed = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    FcPatternDestroy(match);
    return unparsed;
}

TEST(FontconfigStart, LoadsWhatFontconfigWouldAndNothingElse) {
    // The widget tests' main loaded the current configuration as the game does.
    FcConfig* loaded = FcConfigGetCurrent();
    const Config own(FcInitLoadConfigAndFonts());
    ASSERT_NE(own, nullptr);

    std::set<std::pair<std::string, bool>> ownEnabled;
    for (const auto& file : configFiles(own.get())) {
        if (file.second) ownEnabled.insert(file);
    }
    ASSERT_FALSE(ownEnabled.empty());
    // The same files applied, and none read only to be listed.
    EXPECT_EQ(configFiles(loaded), ownEnabled);

    EXPECT_EQ(strings(FcConfigGetFontDirs(loaded)), strings(FcConfigGetFontDirs(own.get())));
    EXPECT_EQ(strings(FcConfigGetCacheDirs(loaded)), strings(FcConfigGetCacheDirs(own.get())));
    EXPECT_EQ(FcConfigGetRescanInterval(loaded), FcConfigGetRescanInterval(own.get()));
    EXPECT_EQ(FcConfigGetFonts(loaded, FcSetSystem)->nfont, FcConfigGetFonts(own.get(), FcSetSystem)->nfont);
    // The nearest face the system has, for a face of the game's that could not be
    // loaded, and how it is drawn.
    for (const char* family : {"Varnok Sans", "Comic Relief:weight=200", "sans-serif", "serif", "monospace", "Arial",
                               "Comic Sans MS:pixelsize=15"}) {
        EXPECT_EQ(systemMatch(loaded, family), systemMatch(own.get(), family)) << family;
    }
}

TEST(FontconfigStart, AConfigurationThatCannotBeLoadedIsLeftToFontconfig) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray garbage = scratch.filePath(QStringLiteral("garbage.conf")).toLocal8Bit();
    const QByteArray noCache = scratch.filePath(QStringLiteral("no-cache.conf")).toLocal8Bit();
    const QByteArray missing = scratch.filePath(QStringLiteral("missing.conf")).toLocal8Bit();
    for (const auto& [path, text] :
         {std::pair{garbage, "<fontconfig><dir>"}, {noCache, "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>"}}) {
        QFile file(QString::fromLocal8Bit(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    FcConfig* before = FcConfigGetCurrent();
    const QByteArray chosen = qgetenv("FONTCONFIG_FILE");
    const bool wasChosen = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
    for (const QByteArray& path : {garbage, noCache, missing}) {
        qputenv("FONTCONFIG_FILE", path);
        EXPECT_FALSE(qtfonts::loadFontconfig()) << path.toStdString();
        EXPECT_EQ(FcConfigGetCurrent(), before) << path.toStdString();
    }
    if (wasChosen) {
        qputenv("FONTCONFIG_FILE", chosen);
    } else {
        qunsetenv("FONTCONFIG_FILE");
    }
}

}  // namespace
}  // namespace varnok::widget_tests

// The game's faces come from files: a folder that lacks them, or holds something else
// under their names, is refused without harm, and the faces the designs name are the
// ones every text is drawn in.

#include "qt/face_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "qt/fonts.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

TEST(FaceFiles, AFolderWithoutTheFacesIsRefusedWithoutHarm) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString missing = scratch.filePath(QStringLiteral("none"));
    const QString empty = scratch.filePath(QStringLiteral("empty"));
    const QString garbage = scratch.filePath(QStringLiteral("garbage"));
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(garbage));
    for (const char* name : qtfonts::kFaceFiles) {
        QFile file(empty + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QFile other(garbage + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(QByteArray(4096, '\x5a'));
    }
    for (const QString& folder : {missing, empty, garbage}) {
        EXPECT_FALSE(qtfonts::registerFaces(folder)) << folder.toStdString();
    }
    // What was registered before stays: every designed face still draws its texts.
    for (const QFont& font : {qtfonts::dialogFont(), qtfonts::fontFor(FontSpec{Face::ComicSans, 11.25, true})}) {
        EXPECT_EQ(QFontInfo(font).family(), font.family());
        EXPECT_EQ(wrongFace(QStringLiteral("Сила: 10 / Здоровье"), font), "");
    }
}

}  // namespace
}  // namespace varnok::widget_tests

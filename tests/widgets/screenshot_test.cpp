// A picture of every screen from the real window, kept with the build for looking at.

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "screen_tour.h"

namespace varnok::widget_tests {
namespace {

using Screenshots = WindowTest;

TEST_F(Screenshots, OfEveryScreen) {
    const QDir dir(QStringLiteral(VARNOK_SCREENSHOT_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    std::vector<QImage> pictures;
    tourScreens(run(), [&](const char* stop) {
        const QImage picture = run().window().grab().toImage();
        EXPECT_EQ(picture.size(), QSize(454, 382)) << stop;
        EXPECT_TRUE(picture.save(dir.filePath(QString::fromLatin1(stop) + QStringLiteral(".png")))) << stop;
        // A grab that missed the change of screen would repeat the one before.
        if (!pictures.empty()) {
            EXPECT_NE(picture, pictures.back()) << stop;
        }
        pictures.push_back(picture);
    });
}

}  // namespace
}  // namespace varnok::widget_tests

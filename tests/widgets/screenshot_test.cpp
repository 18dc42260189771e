// A picture of every screen from the real window, kept with the build for looking at:
// "menu.png" at 100 %, "menu@150.png" and "menu@200.png" from the runs at those scales.
// At every scale the picture is the designed size times the scale.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <cmath>

#include "scale.h"
#include "screen_tour.h"

namespace varnok::widget_tests {
namespace {

using Screenshots = WindowTest;

TEST_F(Screenshots, OfEveryScreenAtTheScaleOfTheRun) {
    const QDir dir(QStringLiteral(VARNOK_SCREENSHOT_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const double scale = expectedScale();
    const QSize designed(GameWindow::kClientWidth, GameWindow::kClientHeight);
    const QSize expected(static_cast<int>(std::lround(designed.width() * scale)),
                         static_cast<int>(std::lround(designed.height() * scale)));
    const int percent = scalePercent(run().window());
    const QString suffix = percent == 100 ? QStringLiteral(".png") : QStringLiteral("@%1.png").arg(percent);
    std::vector<QImage> pictures;
    tourScreens(run(), [&](const char* stop) {
        EXPECT_EQ(run().window().size(), designed) << stop;
        const QImage picture = run().window().grab().toImage();
        EXPECT_EQ(picture.size(), expected) << stop;
        EXPECT_TRUE(picture.save(dir.filePath(QString::fromLatin1(stop) + suffix))) << stop;
        // A grab that missed the change of screen would repeat the one before.
        if (!pictures.empty()) {
            EXPECT_NE(picture, pictures.back()) << stop;
        }
        pictures.push_back(picture);
    });
}

}  // namespace
}  // namespace varnok::widget_tests

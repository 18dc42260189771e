// The window's icon is sharp at the scale of the run: every size a title bar or a task
// bar asks for comes in the pixels that scale needs, from a rendering at least that
// large, and a size that was rendered is shown exactly as rendered. (Larger pictures
// come from the installed icon theme.)

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "game_run.h"

namespace varnok::widget_tests {
namespace {

using WindowIcon = WindowTest;

TEST_F(WindowIcon, IsDrawnForEverySizeAtTheScaleOfTheRun) {
    const QIcon icon = run().window().windowIcon();
    const qreal scale = run().window().devicePixelRatioF();
    const QList<QSize> rendered = icon.availableSizes();
    ASSERT_FALSE(rendered.isEmpty());
    for (int size : {16, 22, 24, 32}) {
        SCOPED_TRACE(size);
        const int needed = static_cast<int>(std::lround(size * scale));
        const QPixmap picture = icon.pixmap(QSize(size, size), scale);
        EXPECT_EQ(picture.size(), QSize(needed, needed));
        EXPECT_TRUE(std::any_of(rendered.begin(), rendered.end(), [&](QSize s) { return s.width() >= needed; }))
            << "no rendering of " << needed << " px or more: it would be stretched";
        const QImage exact(QStringLiteral(":/icons/%1.png").arg(needed));
        if (!exact.isNull()) {
            EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      exact.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

}  // namespace
}  // namespace varnok::widget_tests

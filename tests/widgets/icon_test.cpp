// The window's icon is sharp at the scale of the run: every size a title bar or a task
// bar asks for comes in the pixels that scale needs, from a rendering at least that
// large, and a size that was rendered is shown exactly as rendered. (Larger pictures
// come from the installed icon theme.) It comes once the first frame is on the screen,
// never before.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "game_run.h"
#include "qt/game_icon.h"

namespace varnok::widget_tests {
namespace {

using WindowIcon = WindowTest;

// Notes whether the window had an icon when its first paint event came.
class FirstPaintIcon final : public QObject {
public:
    bool painted = false;
    bool hadIcon = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            hadIcon = !static_cast<QWidget*>(watched)->windowIcon().isNull();
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST(WindowIconTiming, ComesAfterTheFirstFrameAndNotBefore) {
    QWidget window;
    window.resize(200, 100);
    qticon::setOnceFirstFrameIsShown(window);
    FirstPaintIcon seen;
    window.installEventFilter(&seen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.windowIcon().isNull()) << "set before the window was even shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.painted; }));
    EXPECT_FALSE(seen.hadIcon) << "the icon was set before the first frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); })) << "no icon after the first frame";
    EXPECT_FALSE(window.windowIcon().availableSizes().isEmpty());
}

TEST_F(WindowIcon, IsDrawnForEverySizeAtTheScaleOfTheRun) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run().window().windowIcon().isNull(); }));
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

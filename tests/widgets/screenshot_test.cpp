// A picture of every screen from the real window, kept with the build for looking at.

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "game_run.h"

namespace varnok::widget_tests {
namespace {

using Screenshots = WindowTest;

TEST_F(Screenshots, OfEveryScreen) {
    const QDir dir(QStringLiteral(VARNOK_SCREENSHOT_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const auto shoot = [&](const char* file) {
        const QImage picture = run().window().grab().toImage();
        EXPECT_EQ(picture.size(), QSize(454, 382)) << file;
        EXPECT_TRUE(picture.save(dir.filePath(QString::fromLatin1(file)))) << file;
        return picture;
    };

    // The hub as a new player first sees it.
    const QImage hub = shoot("hub.png");

    // Then with enough kills for every door.
    run().setField(SheetField::Kill, "50");
    struct Shot {
        const char* file;
        const char* button;  // on the hub
        const char* caption;
    };
    const Shot shots[] = {
        {"centre.png", "Command5", "Центр"}, {"bar.png", "Command4", "Бар"},
        {"klub.png", "Command12", "Клуб"},   {"arena.png", "Command11", "Арена"},
        {"hub-slot-panel.png", "Command6", "Меню"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        ASSERT_TRUE(run().click(shot.button).empty());
        ASSERT_EQ(run().window().windowTitle().toStdString(), shot.caption);
        // A grab that missed the change of screen would show the hub again.
        EXPECT_NE(shoot(shot.file), hub);
        if (run().window().windowTitle() != QStringLiteral("Меню")) run().click("Command1");
    }
}

}  // namespace
}  // namespace varnok::widget_tests

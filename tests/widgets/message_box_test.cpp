// A message box opens in the middle of a click, with its own event loop: the window
// beneath it shows the game as it is at that moment, nothing the player's tools do
// there reaches the game while the box is open, and the click ends after OK.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "game_run.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

// The parts of the hub the cases below change, as the window shows them.
std::string beneath(GameRun& run) {
    const auto* panel = run.widget<QGroupBox>("Frame2");
    const auto* slot = run.widget<QPushButton>("Command8");
    if (panel == nullptr || slot == nullptr) return "no hub beneath";
    return run.window().windowTitle().toStdString() + " | panel " + (panel->isVisible() ? "open " : "closed ") +
           shownText(panel).toStdString() + " | slot 1 " + shownText(slot).toStdString() + " | money " +
           shownText(run.any("money")).toStdString();
}

using MessageBoxes = WindowTest;

TEST_F(MessageBoxes, TheWindowBeneathShowsTheStateAtTheMomentOfTheMessage) {
    const QString blocked = dir_.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString folder = dir_.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* what;
        QString store;
        std::vector<const char*> before;  // clicks that lead up to it
        const char* button;
        std::string seen;
    };
    const std::string hub = run().window().windowTitle().toStdString();
    const Case cases[] = {
        // The gate answers over the hub; nothing changed but the money set below.
        {"the Arena's gate", storeFile(), {}, "Command11", hub + " | panel closed  | slot 1  | money 77"},
        // The save fails over the panel it was chosen in, which stays open.
        {"a failed save",
         blocked + QStringLiteral("/Varnok.conf"),
         {"Command6"},
         "Command8",
         hub + " | panel open Сохранить | slot 1 -none- | money 77"},
        // The panel opened, captioned and filled in this very click, before the box.
        {"an unreadable store", folder, {}, "Command7", hub + " | panel open Загрузить | slot 1 -none- | money 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.store);
        run().setField(SheetField::Money, "77");
        for (const char* step : c.before) run().click(step);
        std::string seen;
        const std::vector<SeenBox> boxes = run().click(c.button, [&] { seen = beneath(run()); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(seen, c.seen);
        // After OK the click has ended and the window still matches the game.
        EXPECT_EQ(beneath(run()), c.seen);
    }
}

// A screen reader can press a button of the window while the box is open (the box
// keeps only the mouse and the keys away): the press is refused, as a click would be,
// so nothing runs on the game in the middle of the click that showed the box.
TEST_F(MessageBoxes, APressThroughAnAssistiveToolUnderTheBoxDoesNotReachTheGame) {
    run().setField(SheetField::Experience, "1");
    const std::string strength = run().sheet().text(SheetField::Strength);
    for (const char* pressed : {"Command1", "Command4"}) {  // "+" on strength, and "Бар"
        SCOPED_TRACE(pressed);
        std::string visibleUnderBox;
        const std::vector<SeenBox> boxes = run().click("Command11", [&] {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(run().any(pressed));
            ASSERT_NE(face, nullptr);
            ASSERT_NE(face->actionInterface(), nullptr);
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(300);  // the press is animated and lands a moment later
            visibleUnderBox = run().game().visibleForm()->name();
        });
        ASSERT_EQ(boxes.size(), 1u) << boxes.back().text.toStdString();
        EXPECT_EQ(visibleUnderBox, "menu");
        EXPECT_EQ(run().game().visibleForm()->name(), "menu");
        EXPECT_EQ(run().sheet().text(SheetField::Strength), strength);
        EXPECT_EQ(run().sheet().text(SheetField::Experience), "1");
    }
    // Without a box, the same press reaches the game.
    QAccessible::queryAccessibleInterface(run().any("Command1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return run().sheet().text(SheetField::Experience) == "0"; }, 2000));
}

}  // namespace
}  // namespace varnok::widget_tests

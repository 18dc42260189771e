// What the player can do with the keyboard and the mouse beyond moving between
// screens: name the fighter, read the hub's messages, and fail to close the window
// any way but "Выход".

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "game_run.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

std::string nameOnSheet(GameRun& run) { return run.sheet().text(SheetField::Name); }

using NameBox = WindowTest;

TEST_F(NameBox, KeepsTwentyTypedCyrillicCharactersAndTheSheetFollows) {
    auto* box = run().widget<QLineEdit>("plname");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxLength(), 20);

    clearBox(box);
    EXPECT_EQ(nameOnSheet(run()), "");
    const QString typed = QStringLiteral("Ёжик Иванович-Топтыгин");  // 22 characters
    for (const QChar ch : typed) {
        typeInto(box, QString(ch));
        ASSERT_EQ(nameOnSheet(run()), box->text().toStdString()) << "after typing " << QString(ch).toStdString();
    }
    EXPECT_EQ(box->text(), typed.left(20));
    EXPECT_EQ(nameOnSheet(run()), typed.left(20).toStdString());
    EXPECT_EQ(box->text().size(), 20);
}

TEST_F(NameBox, EditingInTheMiddleReachesTheSheet) {
    auto* box = run().widget<QLineEdit>("plname");
    ASSERT_NE(box, nullptr);
    clearBox(box);
    typeInto(box, QStringLiteral("Bася"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    typeInto(box, QStringLiteral("В"));  // the Latin B becomes the Cyrillic one
    EXPECT_EQ(box->text(), QStringLiteral("Вася"));
    EXPECT_EQ(nameOnSheet(run()), "Вася");
    EXPECT_EQ(box->cursorPosition(), 1);  // redrawing the hub leaves the cursor alone
}

TEST_F(NameBox, AnEmptyNameGivesAPanelWithoutCaption) {
    auto* box = run().widget<QLineEdit>("plname");
    ASSERT_NE(box, nullptr);
    clearBox(box);
    run().click("Command4");
    ASSERT_EQ(run().window().windowTitle().toStdString(), "Бар");
    auto* panel = run().widget<QGroupBox>("Frame1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title(), QString());
}

// The hub's refusals and its text about the game, each a box titled "Varnok" with the
// exact text, one OK and no icon, over the hub as it was.
using HubMessages = WindowTest;

TEST_F(HubMessages, AreIconlessBoxesTitledVarnokWithOneOk) {
    struct Case {
        const char* what;
        const char* kills;
        const char* money;
        const char* button;
        const char* text;
    };
    const Case cases[] = {
        {"Arena, 49 kills", "49", "200", "Command11",
         "Такого неопытного воина, как ты не пускают в Арену. Нужно убить 50 врагов."},
        {"Club, 34 kills", "34", "500", "Command12",
         "Такого неопытного воина, как ты не пускают в Клуб. Нужно убить 35 врагов."},
        {"about", "0", "200", "Command10", "Varnok - РПГ по мотивам VNIP и Грымзальда. Автор: Rimzo7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run().setField(SheetField::Kills, c.kills);
        run().setField(SheetField::Money, c.money);
        const std::vector<SeenBox> seen = run().click(c.button);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title.toStdString(), "Varnok");
        EXPECT_EQ(seen[0].text.toStdString(), c.text);
        EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
        EXPECT_FALSE(seen[0].hasIconPicture);
        EXPECT_TRUE(seen[0].onlyOk) << seen[0].buttons.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(seen[0].windowTitleBehind.toStdString(), "Меню");
        EXPECT_EQ(seen[0].textFont.family().toStdString(), "Varnok Sans");
        EXPECT_EQ(wrongFace(seen[0].text, seen[0].textFont), "");

        EXPECT_EQ(run().window().windowTitle().toStdString(), "Меню");
        EXPECT_EQ(run().sheet().text(SheetField::Money), c.money);
        EXPECT_EQ(run().widget<QLabel>("money")->text().toStdString(), c.money);
    }
}

using ClosingTheWindow = WindowTest;

TEST_F(ClosingTheWindow, EscapeAndCloseRequestsAreRefusedOnEveryScreen) {
    run().setField(SheetField::Kills, "50");
    for (const char* button : {"", "Command4", "Command5", "Command11", "Command12"}) {
        SCOPED_TRACE(*button ? button : "hub");
        if (*button) run().click(button);
        const std::string caption = run().window().windowTitle().toStdString();

        QTest::keyClick(&run().window(), Qt::Key_Escape);
        if (QWidget* focus = run().window().focusWidget()) QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(run().window().isVisible());
        EXPECT_EQ(run().window().windowTitle().toStdString(), caption);

        EXPECT_FALSE(run().window().close());
        QCloseEvent event;
        QCoreApplication::sendEvent(&run().window(), &event);
        EXPECT_FALSE(event.isAccepted());
        EXPECT_TRUE(run().window().isVisible());

        if (*button) run().click("Command1");
    }
}

// "Выход" ends the program through QtProgramEnd, which alone may close the window.
TEST_F(ClosingTheWindow, ExitClosesItEvenWithTheSlotPanelOpen) {
    run().click("Command6");
    ASSERT_TRUE(run().any("Frame2")->isVisible());
    run().click("Command3");
    EXPECT_FALSE(run().window().isVisible());
}

}  // namespace
}  // namespace varnok::widget_tests

namespace varnok::widget_tests {
namespace {

using Keyboard = WindowTest;

// Enter presses the button that has the focus and nothing else: in the name box it
// must not reach a button the player did not pick.
TEST_F(Keyboard, EnterPressesOnlyTheFocusedButton) {
    ASSERT_EQ(run().window().focusWidget(), run().any("plname"));
    EXPECT_TRUE(run().press(Qt::Key_Return).empty());
    EXPECT_EQ(run().window().windowTitle(), QStringLiteral("Меню"));

    run().setField(SheetField::Experience, "1");
    run().any("Command1")->setFocus();
    EXPECT_TRUE(run().press(Qt::Key_Enter).empty());
    EXPECT_EQ(run().sheet().text(SheetField::Strength), "4");

    run().any("Command10")->setFocus();
    const std::vector<SeenBox> boxes = run().press(Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Varnok - РПГ по мотивам VNIP и Грымзальда. Автор: Rimzo7"));

    run().any("Command4")->setFocus();
    run().press(Qt::Key_Return);
    EXPECT_EQ(run().window().windowTitle(), QStringLiteral("Бар"));
}

// The keyboard order starts in the name box and follows the buttons' numbers.
TEST_F(Keyboard, TabFollowsTheDesignedOrder) {
    const char* order[] = {"plname",   "Command1", "Command2",  "Command3",  "Command4", "Command5",
                           "Command6", "Command7", "Command10", "Command11", "Command12"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_EQ(run().window().focusWidget(), run().any(order[i])) << order[i];
        run().press(Qt::Key_Tab);
    }
    EXPECT_EQ(run().window().focusWidget(), run().any("Command12"));
}

}  // namespace
}  // namespace varnok::widget_tests

// The fight in its real window: the keyboard through both option groups and "OK", the
// end of the fight, and narration boxes that lose nothing. (Where each control stands
// and how it looks is its form's, checked in form_match_test.cpp.)

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "driver/driver_session.h"
#include "driver/memory_store.h"
#include "game_run.h"
#include "json/json_text.h"
#include "qt/narration_view.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

class FightWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        run().setField(SheetField::Health, "999");  // the opponent falls first
        run().click("Command4");
        run().click("Command2");
        ASSERT_EQ(run().window().windowTitle().toStdString(), "Схватка");
    }
    Form& fight() { return *run().game().findForm("Fight"); }
    QWidget* focused() { return run().window().focusWidget(); }
    std::string focusedName() { return focused() ? focused()->objectName().toStdString() : std::string(); }
};

TEST_F(FightWindow, TheKeyboardPicksInEachGroupAndPlaysWithOk) {
    // One Tab stop per group: the selected option.
    EXPECT_EQ(focusedName(), "Option1");
    run().press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Option2");
    EXPECT_TRUE(fight().control("Option2").checked);
    EXPECT_FALSE(fight().control("Option1").checked);
    run().press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Option5");
    run().press(Qt::Key_Up);  // round to the last of the group
    EXPECT_EQ(focusedName(), "Option8");
    EXPECT_TRUE(fight().control("Option8").checked);
    EXPECT_TRUE(run().widget<QRadioButton>("Option8")->isChecked());
    EXPECT_FALSE(run().widget<QRadioButton>("Option5")->isChecked());
    run().press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Command1");
    run().press(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "Option8");
    run().press(Qt::Key_Tab);

    run().press(Qt::Key_Return);
    EXPECT_NE(fight().text("plind"), "0");  // an exchange was played
    EXPECT_EQ(shownText(run().any("plind")).toStdString(), fight().text("plind"));
    EXPECT_EQ(focusedName(), "Command1");
}

TEST_F(FightWindow, WhenAFighterFallsOkIsOffAndTheFocusMovesToMenu) {
    run().widget<QPushButton>("Command1")->setFocus();
    for (int i = 0; i < 200 && fight().control("Command1").enabled; ++i) run().press(Qt::Key_Return);
    ASSERT_FALSE(fight().control("Command1").enabled);
    EXPECT_FALSE(run().widget<QPushButton>("Command1")->isEnabled());
    EXPECT_TRUE(run().widget<QPushButton>("Command2")->isVisible());
    EXPECT_EQ(focusedName(), "Command2");
    run().press(Qt::Key_Return);
    EXPECT_EQ(run().window().windowTitle().toStdString(), "Меню");
    EXPECT_EQ(run().game().findForm("Fight"), nullptr);
    EXPECT_EQ(shownText(run().any("kill")).toStdString(), "1");
}

TEST_F(FightWindow, NarrationBoxesAreReadOnlyAndTheLongestStoryIsWhole) {
    auto* story = run().widget<NarrationView>("plstory");
    ASSERT_NE(story, nullptr);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(story);
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->state().readOnly);
    story->setFocus();
    QTest::keyClicks(story, QStringLiteral("abc"));
    EXPECT_EQ(story->toPlainText().toStdString(), fight().text("plstory"));

    // The longest a box can hold: a template with 20-character names on both sides,
    // and the longest death line after it.
    const std::string name = "Ёжик Иванович-Топтыг";
    fight().setText("pl", name);
    fight().setText("en", name);
    const std::string longest = "Быстро двигая руками " + name + " вонзил свои копыта в живот " + name +
                                "а. Этот удар был последним для " + name +
                                "а. Он сдох как храбрый воин - с дыркой в жопе.";
    fight().setText("plstory", longest);
    run().window().refresh();
    QCoreApplication::processEvents();  // the box lays its text out when it next paints
    EXPECT_EQ(story->toPlainText().toStdString(), longest);
    // Every line within the box, and the whole text either within it or scrolled to.
    const QRect room = story->contentsRect();
    for (int i = 0; i < static_cast<int>(longest.size()); ++i) {
        const QRect glyph = story->characterRect(i);
        if (glyph.isValid()) {
            EXPECT_LE(glyph.right(), room.right()) << "lines must wrap, not run off the side";
        }
    }
    QScrollBar* bar = story->verticalScrollBar();
    const bool fits = bar == nullptr || bar->isHidden();
    const QRect last = story->characterRect(static_cast<int>(story->toPlainText().size()) - 1);
    EXPECT_TRUE(fits ? room.contains(last) : bar->maximum() > 0) << "neither fits nor scrolls";
    if (fits) return;

    // Scrolled to its end, it stays there while its text is unchanged.
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    run().window().refresh();
    EXPECT_EQ(bar->value(), scrolled);
}

// A story of four lines is more than the box holds: the box scrolls, or keeps as much
// room clear below the last line it draws as it keeps left of the text, at every
// scale the suite runs at.
TEST_F(FightWindow, AFourLineStoryScrollsOrKeepsTheBoxsInnerMargin) {
    const std::string name = "Ёжик Иванович-Топтыг";
    fight().setText("pl", name);
    fight().setText("en", name);
    fight().setText("plstory", "Быстро двигая руками " + name + " вонзил свои копыта в живот " + name +
                                   "а. Этот удар был последним для " + name + "а.");
    run().window().refresh();
    QCoreApplication::processEvents();
    QWidget* story = run().any("plstory");
    ASSERT_NE(story, nullptr);
    for (const QScrollBar* bar : story->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Vertical && bar->isVisible() && bar->maximum() > 0) return;  // it scrolls
    }
    // Where the text is drawn: its darkest pixels, inside the box's border.
    const QImage image = story->grab().toImage();
    int left = image.width();
    int bottom = -1;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() >= 96) continue;
            left = std::min(left, x);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(bottom, 0) << "no text drawn";
    const int clearBelow = image.height() - 2 - bottom;
    EXPECT_GE(clearBelow, left - 1) << "the last line runs into the box's inner margin";
}

// What the player did in the window, played again through the driver with the same
// draws, ends in the same texts.
TEST_F(FightWindow, AFightPlayedInTheWindowReplaysExactlyThroughTheDriver) {
    std::vector<std::string> script = {"set heals 999", "click Command4", "click Command2"};
    const auto pick = [&](const char* option) {
        QTest::mouseClick(run().widget<QRadioButton>(option), Qt::LeftButton);
        script.push_back(std::string("select ") + option);
    };
    pick("Option3");
    pick("Option7");
    for (int i = 0; i < 200 && fight().control("Command1").enabled; ++i) {
        if (i == 2) pick("Option2");
        run().click("Command1");
        script.emplace_back("click Command1");
    }
    ASSERT_FALSE(fight().control("Command1").enabled);
    const std::string playerStory = fight().text("plstory");
    const std::string enemyStory = fight().text("enstory");
    run().click("Command2");

    std::string draws = "rand";
    for (double r : run().draws()) {
        draws += ' ';
        draws += QString::number(r, 'g', 17).toStdString();
    }
    script.insert(script.begin(), draws);
    script.insert(script.end(), {"get Fight.plstory", "get Fight.enstory", "click Command2", "get money", "get exp",
                                 "get kill", "get heals", "rand-left"});
    std::ostringstream out;
    MemoryStore store;
    DriverSession session(out, store);
    for (const std::string& line : script) ASSERT_EQ(session.run(line), DriverSession::Next::Go) << line;
    const std::string replies = out.str();
    const auto has = [&](const std::string& name, const std::string& text) {
        return replies.find("{\"name\":\"" + name + "\",\"kind\":\"textbox\",\"text\":" + json::quote(text)) !=
               std::string::npos;
    };
    EXPECT_TRUE(has("plstory", playerStory)) << replies;
    EXPECT_TRUE(has("enstory", enemyStory)) << replies;
    for (SheetField field : {SheetField::Money, SheetField::Experience, SheetField::Kills, SheetField::Health}) {
        const std::string key(fieldInfo(field).key);
        EXPECT_NE(replies.find("{\"name\":\"" + key +
                               "\",\"kind\":\"label\",\"text\":" + json::quote(run().sheet().text(field))),
                  std::string::npos)
            << key;
    }
    EXPECT_NE(replies.find("{\"left\":0}"), std::string::npos) << "the replay used other draws";
}

}  // namespace
}  // namespace varnok::widget_tests

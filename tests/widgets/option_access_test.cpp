// The fight's options as a screen reader meets them through QAccessible: radio buttons
// grouped by their frame, and a pick made through the interface reaching the fight
// just as a click does.

#include <QAccessible>
#include <QTest>

#include "driver/memory_store.h"
#include "driver/queued_random_source.h"
#include "fight/fight_design.h"
#include "game_run.h"

namespace varnok::widget_tests {
namespace {

class Unseen final : public MessageSink {
public:
    void show(const std::string&) override {}
};

class NoEnd final : public ProgramEnd {
public:
    void end() override {}
};

class OptionAccess : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        startFight();
    }
    void startFight() {
        run().setField(SheetField::Health, "999");
        run().click("Command4");
        run().click("Command2");
        ASSERT_EQ(run().window().windowTitle().toStdString(), "Схватка");
    }
    Form& fight() { return *run().game().findForm("Fight"); }
    QAccessibleInterface* face(std::string_view option) {
        QWidget* w = run().any(std::string(option).c_str());
        return w != nullptr ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    // The options of a frame that the interface reports checked, and those the form holds.
    std::vector<std::string> checkedThroughInterface(const std::array<std::string_view, 4>& group) {
        std::vector<std::string> checked;
        for (std::string_view option : group) {
            if (face(option)->state().checked) checked.emplace_back(option);
        }
        return checked;
    }
    std::vector<std::string> checkedInForm(const std::array<std::string_view, 4>& group) {
        std::vector<std::string> checked;
        for (std::string_view option : group) {
            if (fight().control(option).checked) checked.emplace_back(option);
        }
        return checked;
    }
};

TEST_F(OptionAccess, EachOptionIsARadioButtonInTheGroupOfItsFrame) {
    struct Group {
        const std::array<std::string_view, 4>& options;
        std::string_view frame;
    };
    for (const Group& g :
         {Group{fight::kStrikeOptions, fight::kStrikeFrame}, Group{fight::kGuardOptions, fight::kGuardFrame}}) {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(run().any(std::string(g.frame).c_str()));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Grouping) << g.frame;
        for (std::string_view option : g.options) {
            QAccessibleInterface* o = face(option);
            ASSERT_NE(o, nullptr) << option;
            EXPECT_EQ(o->role(), QAccessible::RadioButton) << option;
            EXPECT_TRUE(o->state().checkable) << option;
            ASSERT_NE(o->parent(), nullptr) << option;
            EXPECT_EQ(o->parent()->object(), frame->object()) << option << " is not grouped by " << g.frame;
        }
    }
}

// A screen reader picks an option by its press or its toggle action; either way
// exactly one option of the frame stays checked, the form holds the pick, and the
// exchange after "OK" is played with it: the same texts as a game told the same picks
// directly, with the same draws.
TEST_F(OptionAccess, APickThroughTheInterfaceReachesTheFightAsAClickDoes) {
    struct Case {
        QString action;
        std::string_view strike;
        std::string_view guard;
    };
    for (const Case& c :
         {Case{QAccessibleActionInterface::pressAction(), fight::kStrikeOptions[2], fight::kGuardOptions[3]},
          Case{QAccessibleActionInterface::toggleAction(), fight::kStrikeOptions[3], fight::kGuardOptions[1]}}) {
        SCOPED_TRACE(c.action.toStdString());
        restart(storeFile());  // a fight of its own, with the default picks
        startFight();
        for (std::string_view option : {c.strike, c.guard}) {
            QAccessibleActionInterface* actions = face(option)->actionInterface();
            ASSERT_NE(actions, nullptr) << option;
            // A radio button lists its toggle; a press is taken too, as a click.
            ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction())) << option;
            actions->doAction(c.action);
            // A press is animated: the click lands a moment later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return fight().control(option).checked; }, 2000))
                << option << " was never picked in the form";
        }
        EXPECT_EQ(checkedInForm(fight::kStrikeOptions), std::vector<std::string>{std::string(c.strike)});
        EXPECT_EQ(checkedInForm(fight::kGuardOptions), std::vector<std::string>{std::string(c.guard)});
        EXPECT_EQ(checkedThroughInterface(fight::kStrikeOptions), std::vector<std::string>{std::string(c.strike)});
        EXPECT_EQ(checkedThroughInterface(fight::kGuardOptions), std::vector<std::string>{std::string(c.guard)});

        run().click(std::string(fight::kOkButton).c_str());
        EXPECT_EQ(checkedThroughInterface(fight::kStrikeOptions), std::vector<std::string>{std::string(c.strike)});
        EXPECT_EQ(checkedThroughInterface(fight::kGuardOptions), std::vector<std::string>{std::string(c.guard)});

        // The same exchange in a game without a window, told the picks directly.
        QueuedRandomSource queued;
        for (const double r : run().draws()) queued.enqueue(r);
        Unseen messages;
        MemoryStore store;
        NoEnd end;
        Game told(Services{queued, messages, store, end});
        told.hub().sheet().setText(SheetField::Health, "999");
        ASSERT_TRUE(told.click("Command4").ok);
        ASSERT_TRUE(told.click("Command2").ok);
        ASSERT_TRUE(told.select(c.strike).ok);
        ASSERT_TRUE(told.select(c.guard).ok);
        ASSERT_TRUE(told.click(fight::kOkButton).ok);
        for (std::string_view text :
             {fight::kPlayerStory, fight::kEnemyStory, fight::kEnemyHealth, fight::kPlayerHealth}) {
            EXPECT_EQ(fight().text(text), told.findForm("Fight")->text(text)) << text;
        }
    }
}

}  // namespace
}  // namespace varnok::widget_tests

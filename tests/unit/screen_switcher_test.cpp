#include "game/screen_switcher.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// A screen that counts its loads and lives, and can close itself from its own Click.
class Counted final : public Screen {
public:
    Counted(std::string name, int& loads, int& alive, Navigator* navigator = nullptr)
        : Screen({std::move(name), "caption", {button("Command1", "x", {0, 0, 10, 10})}, {}}),
          loads_(loads),
          alive_(alive) {
        ++alive_;
        form().onClick("Command1", [this, navigator] {
            navigator->close(form().name());
            // Still running on the screen it closed: its state must be intact.
            form().setText("Command1", "closed");
            closedText_ = form().text("Command1");
        });
    }
    ~Counted() override { --alive_; }
    void load() override { ++loads_; }
    std::string closedText_;

private:
    int& loads_;
    int& alive_;
};

class SwitcherTest : public ::testing::Test {
protected:
    SwitcherTest() {
        switcher.add("menu", [this] { return std::make_unique<Counted>("menu", hubLoads, hubAlive); });
        switcher.add("Bar", [this] { return std::make_unique<Counted>("Bar", loads, alive, &switcher); });
        switcher.show("menu");
    }
    int hubLoads = 0, hubAlive = 0, loads = 0, alive = 0;
    ScreenSwitcher switcher;
};

TEST_F(SwitcherTest, AScreenIsMadeAfreshOnEveryVisitAndTheHubOnlyHidden) {
    Screen* hub = switcher.visible();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->form().name(), "menu");

    switcher.hide("menu");
    EXPECT_EQ(switcher.visible(), nullptr);
    Screen& first = switcher.show("Bar");
    EXPECT_EQ(switcher.visible(), &first);
    EXPECT_EQ(loads, 1);
    const auto firstVisit = switcher.visitOf(first);

    switcher.show("menu");
    switcher.close("Bar");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(switcher.find("Bar"), nullptr);
    EXPECT_EQ(switcher.visible(), hub);

    switcher.hide("menu");
    Screen& second = switcher.show("Bar");
    EXPECT_EQ(loads, 2);
    EXPECT_NE(switcher.visitOf(second), firstVisit);
    EXPECT_EQ(&switcher.show("Bar"), &second);  // showing an open screen makes no new one
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(hubAlive, 1);
    EXPECT_EQ(hubLoads, 1);
}

TEST_F(SwitcherTest, AScreenClosedByItsOwnClickLivesUntilTheClickEnds) {
    switcher.hide("menu");
    auto& bar = static_cast<Counted&>(switcher.show("Bar"));
    {
        const auto scope = switcher.action();
        bar.form().click("Command1");
        EXPECT_EQ(bar.closedText_, "closed");
        EXPECT_EQ(alive, 1);                       // not yet destroyed...
        EXPECT_EQ(switcher.find("Bar"), nullptr);  // ...but no longer reachable
        EXPECT_EQ(switcher.visible(), nullptr);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(SwitcherTest, AFactoryMakingAScreenOfAnotherNameIsADesignFault) {
    switcher.add("Arena", [this] { return std::make_unique<Counted>("Bar", loads, alive); });
    EXPECT_THROW(switcher.checkDesigns(), DesignError);
    EXPECT_THROW(switcher.show("Nowhere"), DesignError);
}

}  // namespace
}  // namespace varnok

#include "game/screen_switcher.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

class Counted final : public Screen {
public:
    Counted(std::string name, int& loads, int& alive)
        : Screen({std::move(name), "caption", {label("Label1", "x", {0, 0, 10, 10})}, {}}),
          loads_(loads),
          alive_(alive) {
        ++alive_;
    }
    ~Counted() override { --alive_; }
    void load() override { ++loads_; }

private:
    int& loads_;
    int& alive_;
};

class SwitcherTest : public ::testing::Test {
protected:
    SwitcherTest() {
        switcher.setHub(std::make_unique<Counted>("menu", hubLoads, hubAlive));
        switcher.add("Bar", [this] { return std::make_unique<Counted>("Bar", loads, alive); });
    }
    int hubLoads = 0, hubAlive = 0, loads = 0, alive = 0;
    ScreenSwitcher switcher;
};

TEST_F(SwitcherTest, ALocationIsMadeAfreshOnEveryVisit) {
    EXPECT_EQ(switcher.visible(), &switcher.hub());

    switcher.hideHub();
    EXPECT_EQ(switcher.visible(), nullptr);
    Screen& first = switcher.show("Bar");
    EXPECT_EQ(switcher.visible(), &first);
    EXPECT_EQ(loads, 1);
    const auto firstVisit = switcher.visitOf(first);

    switcher.showHub();
    switcher.close("Bar");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(switcher.find("Bar"), nullptr);
    EXPECT_EQ(switcher.visible(), &switcher.hub());

    switcher.hideHub();
    Screen& second = switcher.show("Bar");
    EXPECT_EQ(loads, 2);
    EXPECT_NE(switcher.visitOf(second), firstVisit);
    EXPECT_EQ(hubAlive, 1);  // the hub is only ever hidden
    EXPECT_EQ(hubLoads, 0);  // and runs no step of its own
}

TEST_F(SwitcherTest, ShowingAnOpenScreenDoesNotMakeItAgain) {
    switcher.hideHub();
    Screen& bar = switcher.show("Bar");
    EXPECT_EQ(&switcher.show("Bar"), &bar);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace varnok

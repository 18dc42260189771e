#include "game/screen_switcher.h"

#include <gtest/gtest.h>

#include "fight/fight_design.h"
#include "game_fixture.h"
#include "hub/hub_design.h"
#include "locations/location_screen.h"

namespace varnok {
namespace {

// Writes down what it is told, with what the switcher holds at that moment, so the
// order and the state behind each notification can be compared.
class Recorder final : public ScreenObserver {
public:
    explicit Recorder(ScreenSwitcher& switcher) : switcher_(switcher) { switcher_.addObserver(*this); }
    ~Recorder() override { switcher_.removeObserver(*this); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void shown(const Screen& screen) override { note("shown", screen); }
    void hidden(const Screen& screen) override { note("hidden", screen); }
    void closed(const Screen& screen) override { note("closed", screen); }

    std::vector<std::string> told;

private:
    void note(const char* event, const Screen& screen) {
        const std::string& name = screen.form().name();
        std::string line = std::string(event) + " " + name;
        const Screen* visible = switcher_.visible();
        line += " (visible: " + (visible ? visible->form().name() : std::string("none"));
        line += switcher_.find(name) ? ", open)" : ", gone)";
        told.push_back(line);
    }

    ScreenSwitcher& switcher_;
};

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

    switcher.show("menu");
    switcher.close("Bar");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(switcher.find("Bar"), nullptr);
    EXPECT_EQ(switcher.visible(), hub);

    switcher.hide("menu");
    Screen& second = switcher.show("Bar");
    EXPECT_EQ(loads, 2);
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

TEST_F(SwitcherTest, ObserversAreToldOnlyOfChanges) {
    Recorder recorder(switcher);
    switcher.show("menu");    // already visible
    switcher.hide("Bar");     // not open
    switcher.close("Bar");    // not open
    switcher.checkDesigns();  // builds and discards, shows nothing
    EXPECT_TRUE(recorder.told.empty());

    switcher.show("Bar");  // hides the hub on the way
    switcher.hide("Bar");
    switcher.hide("Bar");
    switcher.show("Bar");
    switcher.show("Bar");
    switcher.close("Bar");
    switcher.close("Bar");
    EXPECT_EQ(recorder.told, (std::vector<std::string>{
                                 "hidden menu (visible: none, open)",
                                 "shown Bar (visible: Bar, open)",
                                 "hidden Bar (visible: none, open)",
                                 "shown Bar (visible: Bar, open)",
                                 "closed Bar (visible: none, gone)",
                             }));
}

TEST_F(SwitcherTest, AScreenClosedByItsOwnClickIsToldClosedAtOnceAndLivesOn) {
    switcher.hide("menu");
    auto& bar = static_cast<Counted&>(switcher.show("Bar"));
    Recorder recorder(switcher);
    {
        const auto scope = switcher.action();
        bar.form().click("Command1");
        EXPECT_EQ(recorder.told, std::vector<std::string>{"closed Bar (visible: none, gone)"});
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(recorder.told.size(), 1u);  // its end is not told again
}

TEST_F(SwitcherTest, AFactoryMakingAScreenOfAnotherNameIsADesignFault) {
    switcher.add("Arena", [this] { return std::make_unique<Counted>("Bar", loads, alive); });
    EXPECT_THROW(switcher.checkDesigns(), DesignError);
    EXPECT_THROW(switcher.show("Nowhere"), DesignError);
}

// The road of one fight through the real game: the hub hides itself for the Bar, the
// challenge shows the fight and then closes the Bar it runs in, the fight's "МЕНЮ"
// shows the hub and then closes the fight.
class ScreenRoadTest : public testing::GameTest {
protected:
    Recorder recorder{game.screens()};
};

TEST_F(ScreenRoadTest, OneFightFromTheHubBackToTheHubIsToldInTheOrderItHappens) {
    hub().setText("str", "100");  // the first landed strike ends the fight
    click(hub::kBarButton);
    click("Command2");  // the Bar's first opponent
    ASSERT_EQ(visible(), "Fight");
    // The head lands; the opponent falls and the last draw picks his death line.
    for (const double r : {0.0, 0.25, 0.5, 0.2, 0.4, 0.8}) random.enqueue(r);
    click(fight::kOkButton);
    click(fight::kMenuButton);
    EXPECT_EQ(visible(), "menu");
    EXPECT_EQ(recorder.told, (std::vector<std::string>{
                                 "hidden menu (visible: none, open)",
                                 "shown Bar (visible: Bar, open)",
                                 "hidden Bar (visible: none, open)",
                                 "shown Fight (visible: Fight, open)",
                                 "closed Bar (visible: Fight, gone)",
                                 "hidden Fight (visible: none, open)",
                                 "shown menu (visible: menu, open)",
                                 "closed Fight (visible: menu, gone)",
                             }));
}

TEST_F(ScreenRoadTest, AFightIsToldShownOnlyOnceItsLoadStepsHaveRun) {
    // What a front end draws on "shown" is the loaded screen: the fighter's name is
    // already copied in.
    class NameAtShown final : public ScreenObserver {
    public:
        void shown(const Screen& screen) override {
            if (screen.form().name() == "Fight") name = screen.form().text(fight::kPlayerName);
        }
        void hidden(const Screen&) override {}
        void closed(const Screen&) override {}
        std::string name;
    } observer;
    game.screens().addObserver(observer);
    hub().setText("plname", "Гена");
    click(hub::kBarButton);
    click("Command2");
    game.screens().removeObserver(observer);
    EXPECT_EQ(observer.name, "Гена");
}

}  // namespace
}  // namespace varnok

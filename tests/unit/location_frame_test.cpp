/*
 * These tests open the location screens from the hub and check what passes between the two. On the
 * way in, the sheet's texts are copied to the panel; on the way out, the location's form is gone
 * and the hub shows again. A small location defined here covers the other direction, a change made
 * on the panel that must reach the hub's sheet. The hub's form exists throughout, so its fields
 * can be read while another screen is up.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "locations/location_screen.h"

namespace varnok::testing {
namespace {

using LocationFrameTest = GameTest;

struct Location {
    const char* button;
    const char* form;
    const char* caption;
    const char* label1;
};

const Location kLocations[] = {
    {"Command4", "Bar", "Бар",
     "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные деньги и опыт."},
    {"Command5", "Centre", "Центр", "На центре можно: работать, качаться."},
    {"Command11", "Arena", "Арена",
     "На Арене вы не платите взнос. Вы просто участвуете в поединках с крутейшими воинами, которые могут вас "
     "серьёзно покалечить в случае вашего поражения."},
    {"Command12", "Klub", "Клуб",
     "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные деньги и опыт."},
};

// The values are chosen so that reading them as numbers and writing them again would show: "050"
// would lose its zero and the empty health would not stay empty. They still open both gates, since
// 050 counts as 50 kills for the Arena and 1000 covers the Club's fee.
TEST_F(LocationFrameTest, EachLocationCopiesTheSheetVerbatim) {
    hub().setText("plname", "Вася");
    hub().setText("str", "-7");
    hub().setText("hea1", "2.5");
    hub().setText("hea2", "11");
    hub().setText("heals", "");
    hub().setText("exp", "4");
    hub().setText("kill", "050");
    hub().setText("money", "1000");
    for (const Location& location : kLocations) {
        click(location.button);
        const Form& shown = *game.visibleForm();
        ASSERT_EQ(shown.name(), location.form);
        EXPECT_EQ(shown.caption(), location.caption);
        EXPECT_EQ(shown.text("Frame1"), "Вася");
        for (const char* field : {"str", "hea1", "hea2", "heals", "exp", "kill"}) {
            EXPECT_EQ(shown.text(field), hubText(field)) << location.form << " " << field;
        }
        // Compared with the hub as it is now, not with 1000: the Club has already taken 90 at the
        // door, so both sides read 910 there.
        EXPECT_EQ(shown.text("money"), hubText("money"));
        EXPECT_EQ(shown.text("Label1"), location.label1);
        EXPECT_EQ(shown.text("Command1"), "Меню");
        const std::string money = hubText("money");  // after what the door took
        click("Command1");
        EXPECT_EQ(visible(), "menu");
        // The form is no longer found once the player leaves, so the reference taken above must
        // not be used past the click.
        EXPECT_EQ(game.findForm(location.form), nullptr);
        EXPECT_EQ(hubText("money"), money);  // leaving takes nothing
    }
}

TEST_F(LocationFrameTest, AnEmptyNameGivesAnEmptyPanelCaption) {
    hub().setText("plname", "");
    click("Command4");
    EXPECT_EQ(game.visibleForm()->text("Frame1"), "");
}

TEST_F(LocationFrameTest, ReopeningStartsFromTheDesignAndTheCurrentSheet) {
    click("Command5");
    game.visibleForm()->setText("Label1", "changed on this visit");
    click("Command1");
    hub().setText("exp", "1");
    // One point of experience pays for this step, which lifts strength from the starting 3 to the
    // 4 expected on the panel below.
    click("Command1");  // a "+" on the hub between visits
    click("Command5");
    EXPECT_EQ(game.visibleForm()->text("Label1"), "На центре можно: работать, качаться.");
    EXPECT_EQ(game.visibleForm()->text("str"), "4");
}

TEST_F(LocationFrameTest, OnlyTheVisibleScreenTakesInput) {
    click("Command4");
    // Calls the game directly because the fixture's click would fail the test on a refused
    // outcome, and a refusal is what is wanted here.
    const Outcome onHidden = game.click("Command12");  // the hidden hub's Club button
    EXPECT_FALSE(onHidden.ok);
    EXPECT_EQ(game.findForm("menu")->name(), "menu");  // the hub still exists, hidden
    EXPECT_EQ(visible(), "Bar");
}

}  // namespace
}  // namespace varnok::testing

namespace varnok::testing {
namespace {

// A location with one action of the kind the locations build on: it changes a value
// by the write-back rule.
class SpendingLocation final : public LocationScreen {
public:
    explicit SpendingLocation(LocationContext context)
        : LocationScreen(location::design("Probe", "Проба", {button("Command2", "Потратить", {0, 0, 975, 375})}),
                         context) {
        // The new amount is worked out from the panel's text, not the hub's, which is why the test
        // can steer it by editing the panel.
        form().onClick("Command2", [this] { writeBack(SheetField::Money, panelNumber(SheetField::Money) - 90); });
    }
};

TEST_F(LocationFrameTest, AChangeReachesTheHubAsThePanelShowsIt) {
    game.screens().add("Probe", [this] {
        return std::make_unique<SpendingLocation>(
            LocationContext{game.hub().sheet(), game.screens(), Services{random, messages, store, programEnd}});
    });
    hub().setText("money", "123456789012");
    // The screens are switched by hand, as no hub button leads to this one; with the hub hidden,
    // the clicks below go to the new screen.
    game.screens().hide("menu");
    game.screens().show("Probe");
    click("Command2");
    EXPECT_EQ(game.visibleForm()->text("money"), "123456788922");
    EXPECT_EQ(hubText("money"), "123456788922");

    game.visibleForm()->setText("money", "");  // a panel value without a number reads as 0
    click("Command2");
    EXPECT_EQ(hubText("money"), "-90");
    // Writing money back leaves the other fields of the sheet alone: strength is still at its
    // starting value.
    EXPECT_EQ(hubText("str"), "3");
}

}  // namespace
}  // namespace varnok::testing

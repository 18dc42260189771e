#include <gtest/gtest.h>

#include "game_fixture.h"

namespace varnok::testing {
namespace {

constexpr const char* kArenaRefused = "Такого неопытного воина, как ты не пускают в Арену. Нужно убить 50 врагов.";
constexpr const char* kClubRefused = "Такого неопытного воина, как ты не пускают в Клуб. Нужно убить 35 врагов.";
constexpr const char* kClubTooDear = "Вам нехватает денег. Вход в Клуб стоит 90$";

using HubTest = GameTest;

TEST_F(HubTest, StartsOnTheHubWithTheSlotPanelHidden) {
    EXPECT_EQ(visible(), "menu");
    EXPECT_EQ(game.visibleForm()->caption(), "Меню");
    EXPECT_FALSE(hub().control("Frame2").visible);
    EXPECT_EQ(hub().tabOrder().front(), "plname");
}

// The Arena asks for kills only; the Club for kills first, then its fee, which it takes
// at the door. A refusal leaves the fighter on the hub with the money as it was.
TEST_F(HubTest, TheGatesOfTheArenaAndTheClub) {
    const struct {
        const char* gate;
        const char* kills;
        const char* money;
        const char* message;  // nullptr: let in
        const char* moneyAfter;
    } cases[] = {
        {"Command11", "49", "200", kArenaRefused, "200"}, {"Command11", "50", "200", nullptr, "200"},
        {"Command11", "50", "-5", nullptr, "-5"},         {"Command12", "34", "500", kClubRefused, "500"},
        {"Command12", "35", "89", kClubTooDear, "89"},    {"Command12", "35", "90", nullptr, "0"},
        {"Command12", "", "500", kClubRefused, "500"},  // a hand-edited save without kills
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gate) + " kills \"" + c.kills + "\" money " + c.money);
        messages.shown.clear();
        hub().setText("kill", c.kills);
        hub().setText("money", c.money);
        click(c.gate);
        if (c.message != nullptr) {
            EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
            EXPECT_EQ(visible(), "menu");
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(visible(), c.gate == std::string("Command11") ? "Arena" : "Klub");
            EXPECT_EQ(game.visibleForm()->text("money"), c.moneyAfter);
            click("Command1");
        }
        EXPECT_EQ(hubText("money"), c.moneyAfter);
    }
}

TEST_F(HubTest, EveryEntryToTheClubCostsItsFee) {
    // The fee itself is the gates table's; here, that the second visit pays it again.
    hub().setText("kill", "35");
    hub().setText("money", "1000");
    std::vector<std::string> money;
    for (int visit = 0; visit < 2; ++visit) {
        click("Command12");
        click("Command1");
        money.push_back(hubText("money"));
    }
    const int fee = 1000 - std::stoi(money[0]);
    EXPECT_GT(fee, 0);
    EXPECT_EQ(money[1], std::to_string(1000 - 2 * fee));
    EXPECT_EQ(reseeds, 2);  // each visit starts a new sequence of draws
}

TEST_F(HubTest, BarAndCentreOpenWhateverTheSheet) {
    hub().setText("money", "-5");
    for (const char* button : {"Command4", "Command5"}) {
        click(button);
        EXPECT_EQ(game.visibleForm()->text("money"), "-5");
        click("Command1");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HubTest, AboutAndExit) {
    click("Command10");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Varnok - РПГ по мотивам VNIP и Грымзальда. Автор: Rimzo7"});
    click("Command6");  // the panel open does not hold "Выход" back
    click("Command3");
    EXPECT_EQ(programEnd.ends, 1);
}

TEST_F(HubTest, TypingRenamesTheFighterWithinTheLimit) {
    std::string kept;
    ASSERT_TRUE(game.type("plname", "Александр Македонский Великий", &kept).ok);
    EXPECT_EQ(kept, "Александр Македонски");
    EXPECT_EQ(game.hub().sheet().text(SheetField::Name), kept);
}

}  // namespace
}  // namespace varnok::testing

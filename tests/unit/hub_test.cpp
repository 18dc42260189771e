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

TEST_F(HubTest, ArenaGate) {
    hub().setText("kill", "49");
    click("Command11");
    EXPECT_EQ(messages.shown, std::vector<std::string>{kArenaRefused});
    EXPECT_EQ(visible(), "menu");

    hub().setText("kill", "50");
    click("Command11");
    EXPECT_EQ(visible(), "Arena");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(HubTest, ClubGateTestsKillsThenMoney) {
    const struct {
        const char* kills;
        const char* money;
        const char* message;  // nullptr: let in
        const char* moneyAfter;
    } cases[] = {
        {"34", "500", kClubRefused, "500"},
        {"35", "89", kClubTooDear, "89"},
        {"35", "90", nullptr, "0"},
        {"", "500", kClubRefused, "500"},  // a hand-edited save without kills
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        hub().setText("kill", c.kills);
        hub().setText("money", c.money);
        click("Command12");
        if (c.message != nullptr) {
            EXPECT_EQ(messages.shown, std::vector<std::string>{c.message}) << c.kills << " " << c.money;
            EXPECT_EQ(visible(), "menu");
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(visible(), "Klub");
            EXPECT_EQ(game.visibleForm()->text("money"), c.moneyAfter);
            click("Command1");
        }
        EXPECT_EQ(hubText("money"), c.moneyAfter);
    }
}

TEST_F(HubTest, EveryEntryToTheClubCostsItsFee) {
    hub().setText("kill", "35");
    hub().setText("money", "123456789012");
    for (int visit = 0; visit < 2; ++visit) {
        click("Command12");
        click("Command1");
    }
    EXPECT_EQ(hubText("money"), "123456788832");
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

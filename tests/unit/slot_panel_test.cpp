#include <gtest/gtest.h>

#include "game_fixture.h"

namespace varnok::testing {
namespace {

// The panel's path through both modes is played in save_slots.scn; here, what a save
// puts in the store and what a load makes of a store that is not as the game wrote it.
class SlotPanelTest : public GameTest {
protected:
    bool panelOpen() { return hub().control("Frame2").visible; }
    void save(const char* slotButton) {
        click("Command6");
        click(slotButton);
    }
    void load(const char* slotButton) {
        click("Command7");
        click(slotButton);
    }
};

TEST_F(SlotPanelTest, SavesEveryFieldVerbatimInOrder) {
    hub().setText("plname", "Вася Пупкин");
    hub().setText("money", "-5");
    save("Command9");
    const char* keys[] = {"name", "str", "hea1", "hea2", "heals", "exp", "kill", "money"};
    const char* values[] = {"Вася Пупкин", "3", "10", "10", "10", "0", "0", "-5"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(store.read("save2", keys[i]), values[i]) << keys[i];
    EXPECT_FALSE(store.read("save1", "name"));
}

TEST_F(SlotPanelTest, MissingKeysLoadAsEmptyFields) {
    store.write("save1", {{"name", "Half"}, {"money", "50"}});
    load("Command8");
    EXPECT_EQ(hubText("plname"), "Half");
    EXPECT_EQ(hubText("money"), "50");
    EXPECT_EQ(hubText("kill"), "");
    EXPECT_EQ(hubText("exp"), "");
    click("Command1");  // no points to spend
    EXPECT_EQ(hubText("str"), "");
    click("Command11");  // no kills: refused, and the game goes on
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(visible(), "menu");
}

TEST_F(SlotPanelTest, AFailedSaveIsReportedAndLosesNothing) {
    save("Command8");
    hub().setText("plname", "Новый");
    hub().setText("money", "999");
    store.refuseWrites(true);
    save("Command8");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Не удалось сохранить игру"), std::string::npos);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(hubText("Frame2"), "Сохранить");
    EXPECT_EQ(hubText("plname"), "Новый");
    EXPECT_EQ(hubText("money"), "999");
    EXPECT_EQ(store.read("save1", "name"), "Fighter");

    store.refuseWrites(false);  // the player tries again once the disk is writable
    click("Command8");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(store.read("save1", "money"), "999");
}

}  // namespace
}  // namespace varnok::testing

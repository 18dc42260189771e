#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "support/wanted_draw.h"

namespace varnok::testing {
namespace {

constexpr const char* kPlay = "Command3";

class ClubGame : public GameTest {
protected:
    // Into the Club with the money the panel will show.
    // In the Club with `money` on the panel and the hub alike, whatever the door took.
    void enter(const char* money) {
        hub().setText("kill", "35");
        hub().setText("money", "1000");
        click("Command12");
        ASSERT_EQ(visible(), "Klub");
        hub().setText("money", money);
        club().setText("money", money);
    }
    Form& club() { return *game.visibleForm(); }
};

// The guess is compared with the drawn number's text, exactly as typed.
TEST_F(ClubGame, PaysOnlyForTheExactTextOfTheDrawnNumber) {
    struct Case {
        const char* guess;
        int drawn;
        bool hits;
    };
    const Case cases[] = {
        {"7", 7, true},      {"07", 7, false},   {" 7", 7, false}, {"7 ", 7, false}, {"1", 1, true},
        {"100", 100, true},  {"100", 99, false}, {"50", 50, true}, {"0", 1, false},  // the design value never wins
        {"101", 100, false}, {"abc", 51, false}, {"", 51, false},
    };
    enter("1000");
    int money = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("guess \"") + c.guess + "\"");
        ASSERT_TRUE(game.type("Text1", c.guess).ok);
        random.enqueue(drawFor(c.drawn, 100, 1));
        click(kPlay);
        money += c.hits ? 99 : -1;
        EXPECT_EQ(club().text("Label10"), std::to_string(c.drawn));
        EXPECT_EQ(club().text("money"), std::to_string(money));
        EXPECT_EQ(hubText("money"), club().text("money"));
    }
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(ClubGame, BelowOneMoneyNothingHappens) {
    enter("0.5");
    random.enqueue(0.06);
    click(kPlay);
    EXPECT_EQ(club().text("Label10"), "0");
    EXPECT_EQ(club().text("money"), "0.5");
    EXPECT_EQ(hubText("money"), "0.5");
    EXPECT_EQ(random.left(), 1u);
}

TEST_F(ClubGame, TheLastMoneyStakedAndWonBack) {
    enter("1");
    ASSERT_TRUE(game.type("Text1", "7").ok);
    random.enqueue(0.06);
    click(kPlay);
    EXPECT_EQ(club().text("money"), "100");
    EXPECT_EQ(hubText("money"), "100");
}

}  // namespace
}  // namespace varnok::testing

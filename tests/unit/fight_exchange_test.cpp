#include <gtest/gtest.h>

#include <set>

#include "character/character_sheet.h"
#include "driver/queued_random_source.h"
#include "fight/exchange.h"
#include "fight/fight_design.h"
#include "fight/settlement.h"
#include "hub/hub_design.h"

namespace varnok {
namespace {

// Zones: 1 head, 2 belly, 3 waist, 4 legs. Each guard pair stops the two zones its
// option names ("Голова и живот", "Живот и пояс", "Пояс и ноги", "Голова и ноги")
// and no other.
TEST(HitTable, APairStopsExactlyTheTwoZonesItNames) {
    constexpr int kHead = 1, kBelly = 2, kWaist = 3, kLegs = 4;
    const std::set<int> stopped[] = {{kHead, kBelly}, {kBelly, kWaist}, {kWaist, kLegs}, {kHead, kLegs}};
    for (int pair = 1; pair <= 4; ++pair) {
        for (int zone = kHead; zone <= kLegs; ++zone) {
            const bool stops = stopped[pair - 1].count(zone) == 1;
            EXPECT_EQ(strikeLands(zone, pair), !stops) << "zone " << zone << ", pair " << pair;
        }
    }
}

// A fight screen as a challenge leaves it and the hub's sheet, with the draws
// queued by the test.
struct FightBench {
    FightBench() {
        fight.select("Option1");
        fight.select("Option5");
        fight.setText("plheals", "10");
        fight.setText("plstr", "3");
        fight.setText("enheals", "10");
        fight.setText("enstr", "4");
        fight.setText("vznos", "10");
        fight.setText("towin", "25");
        fight.setText("exp", "3.7");
        fight.setText("strmin", "20");
        fight.setText("hea2min", "11.5");
        for (const auto& [field, text] : {std::pair{SheetField::Strength, "7.5"},
                                          {SheetField::Stamina, "12"},
                                          {SheetField::MaxHealth, "12.9"},
                                          {SheetField::Experience, "2.5"},
                                          {SheetField::Kills, "4"},
                                          {SheetField::Money, "100"}}) {
            sheet.setText(field, text);
        }
    }
    void queue(std::initializer_list<double> draws) {
        for (double r : draws) random.enqueue(r);
    }
    std::string text(std::string_view name) const { return fight.text(name); }

    Form fight{fight::design()};
    Form menu{hub::design()};
    CharacterSheet sheet{menu, kHubSheet};
    QueuedRandomSource random;
};

class ExchangeTest : public ::testing::Test, protected FightBench {};
using SettlementTest = ExchangeTest;

TEST_F(ExchangeTest, BothStrikesStoppedTakeFourDraws) {
    // The opponent strikes the head (stopped by head and belly) and guards head and
    // legs (which stops the player's strike to the head).
    queue({0.0, 0.75, 0.99, 0.2});
    resolveStrikes(fight, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(text("Label1"), "1");
    EXPECT_EQ(text("Label2"), "4");
    EXPECT_EQ(text("plind"), "25");
    EXPECT_EQ(text("enind"), "2");
    EXPECT_EQ(text("enheals"), "10");
    EXPECT_EQ(text("plheals"), "10");
}

TEST_F(ExchangeTest, ALandedStrikeDrawsItsIndexAgainAndTakesTheWholeStrength) {
    fight.select("Option4");  // the legs
    fight.select("Option6");  // guarding belly and waist
    fight.setText("plheals", "2");
    // Label1: legs; Label2: belly and waist; plind, plind again; enind, enind again.
    queue({0.75, 0.25, 0.0, 0.6, 0.4, 0.8});
    resolveStrikes(fight, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(text("enheals"), "7");
    EXPECT_EQ(text("plind"), "19");    // legs landed: 16 + floor(0.6 * 5)
    EXPECT_EQ(text("plheals"), "-2");  // below zero, shown so
    EXPECT_EQ(text("enind"), "25");    // legs landed: 21 + floor(0.8 * 5)
}

TEST_F(ExchangeTest, AStrengthOfZeroStillDrawsALandingIndex) {
    fight.setText("plstr", "0");
    queue({0.0, 0.25, 0.1, 0.5, 0.2});  // the player's head strike lands against pair 2
    resolveStrikes(fight, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(text("enheals"), "10");
    EXPECT_EQ(text("plind"), "3");
}

TEST_F(SettlementTest, EachFallSettlesItsOwnWay) {
    struct Case {
        const char* playerHealth;
        const char* enemyHealth;
        std::size_t draws;  // one per fallen fighter
        const char* health;
        const char* money;
        const char* strength;
        const char* stamina;
        const char* maxHealth;
        const char* experience;
        const char* kills;
    } cases[] = {
        // Nobody falls: nothing is settled.
        {"1", "1", 0, "10", "100", "7.5", "12", "12.9", "2.5", "4"},
        // The player falls at exactly 0: the fee, and the injuries floored.
        {"0", "5", 1, "0", "90", "-13", "1", "1", "2.5", "4"},
        // Below zero the sheet keeps 0.
        {"-4", "5", 1, "0", "90", "-13", "1", "1", "2.5", "4"},
        // The opponent falls: fee and prize, the reward floored, one kill.
        {"6", "0", 1, "6", "115", "7.5", "12", "12.9", "5", "5"},
        // Both fall: the player's block first, so the fee is taken twice.
        {"-1", "-3", 2, "0", "105", "-13", "1", "1", "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerHealth) + " against " + c.enemyHealth);
        FightBench fresh;
        fresh.fight.setText("plheals", c.playerHealth);
        fresh.fight.setText("enheals", c.enemyHealth);
        for (std::size_t i = 0; i < c.draws; ++i) fresh.random.enqueue(0.5);
        settleFalls(fresh.fight, fresh.sheet, fresh.random);
        EXPECT_EQ(fresh.random.left(), 0u);
        EXPECT_EQ(fresh.sheet.text(SheetField::Health), c.health);
        EXPECT_EQ(fresh.sheet.text(SheetField::Money), c.money);
        EXPECT_EQ(fresh.sheet.text(SheetField::Strength), c.strength);
        EXPECT_EQ(fresh.sheet.text(SheetField::Stamina), c.stamina);
        EXPECT_EQ(fresh.sheet.text(SheetField::MaxHealth), c.maxHealth);
        EXPECT_EQ(fresh.sheet.text(SheetField::Experience), c.experience);
        EXPECT_EQ(fresh.sheet.text(SheetField::Kills), c.kills);
        const bool over = c.draws > 0;
        EXPECT_EQ(fresh.fight.control("Command1").enabled, !over);
        EXPECT_EQ(fresh.fight.control("Command2").visible, over);
    }
}

TEST_F(SettlementTest, DeathLineIndicesAreDrawnFromTwentySixToThirty) {
    fight.setText("plheals", "-1");
    fight.setText("enheals", "0");
    random.enqueue(0.0);
    random.enqueue(0.99);
    settleFalls(fight, sheet, random);
    EXPECT_EQ(text("plind"), "26");
    EXPECT_EQ(text("enind"), "30");
}

}  // namespace
}  // namespace varnok

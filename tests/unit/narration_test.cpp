/*
 * Checks the fight texts chosen by index: 1 to 25 tell a strike, 26 to 30 a death, and each
 * function gives nothing outside its own range. The first test walks the whole range looking for
 * names, the second pins chosen texts word for word.
 */
#include "fight/narration.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// The player comes first, then the opponent. Case endings are added after the name, so searching
// for the bare name also finds "Заруна".
const Names kNames{"Пётр", "Зарун"};

TEST(Narration, EveryIndexTellsItsTextWithTheNamesInPlace) {
    for (int index = 1; index <= 25; ++index) {
        SCOPED_TRACE(index);
        const auto player = playerStory(index, kNames);
        const auto enemy = enemyStory(index, kNames);
        ASSERT_TRUE(player && enemy);
        // The opponent is named in every text of both boxes, the player in all but one.
        for (const std::string* text : {&*player, &*enemy}) {
            EXPECT_NE(text->find("Зарун"), std::string::npos) << *text;
            // Comparing addresses tells which box the text belongs to; only the player's text 21,
            // where the opponent jumps aside, leaves the player out.
            if (text != &*player || index != 21) {
                EXPECT_NE(text->find("Пётр"), std::string::npos) << *text;
            }
        }
        EXPECT_FALSE(playerDeathLine(index, kNames));
        EXPECT_FALSE(enemyDeathLine(index, kNames));
    }
    for (int index = 26; index <= 30; ++index) {
        SCOPED_TRACE(index);
        const auto player = playerDeathLine(index, kNames);
        const auto enemy = enemyDeathLine(index, kNames);
        ASSERT_TRUE(player && enemy);
        EXPECT_EQ(player->front(), ' ');  // its own space is the only separator
        EXPECT_NE(player->find("Пётр"), std::string::npos) << *player;
        EXPECT_NE(enemy->find("Зарун"), std::string::npos) << *enemy;
        EXPECT_FALSE(playerStory(index, kNames));
        EXPECT_FALSE(enemyStory(index, kNames));
    }
    // 0 and 31 lie just outside the two ranges, and 2.5 must give nothing instead of being cut
    // down to text 2.
    for (double none : {0.0, -1.0, 2.5, 31.0}) {
        EXPECT_FALSE(playerStory(none, kNames) || enemyStory(none, kNames) || playerDeathLine(none, kNames) ||
                     enemyDeathLine(none, kNames))
            << none;
    }
}

TEST(Narration, TextsAsTold) {
    EXPECT_EQ(*playerStory(1, kNames), "Гадкий Пётр попал кулаком в наглую харю Заруна.");
    EXPECT_EQ(*playerStory(21, kNames), "Хитрожопый Зарун отскочил в сторону от удара.");
    // Two indices share one text, so a text does not identify the index it came from.
    EXPECT_EQ(*playerStory(22, kNames), *playerStory(24, kNames));
    EXPECT_EQ(*enemyStory(3, kNames), "Пётр пукнул и Зарун не смог попасть в него.");
    EXPECT_EQ(*enemyStory(18, kNames), "Зарун с размаха врезал Пётра в место, где одеты трусы.");
    EXPECT_EQ(*playerDeathLine(30, kNames), " После такого удара Пётр пёрнул и отравился.");
    EXPECT_EQ(*enemyDeathLine(29, kNames),
              " Этот удар был последним для Заруна. Он сдох как храбрый воин - с дыркой в жопе.");
    // The case ending follows whatever the name is, an empty one too.
    EXPECT_EQ(*playerStory(10, {"", "Fighter"}), " больно ударил Fighterа в дыхло.");
}

}  // namespace
}  // namespace varnok

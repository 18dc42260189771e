/*
 * Tests how spending experience raises strength or stamina, on a hub form built straight from its
 * design with no game running. Each test puts points and other field texts in through the sheet,
 * calls a spending function and reads the fields back as text. The test framework makes a new
 * fixture for each test, so no points carry over.
 */
#include "character/experience_points.h"

#include <gtest/gtest.h>

#include "hub/hub_design.h"

namespace varnok {
namespace {

class ExperiencePoints : public ::testing::Test {
protected:
    // Must stay declared before sheet, which is built from it: members are initialised in the
    // order of declaration.
    Form hub{hub::design()};
    CharacterSheet sheet{hub, kHubSheet};
};

TEST_F(ExperiencePoints, AFreshFighter) {
    // Indexed by the numeric value of SheetField, so the texts must follow the order of that enum.
    const char* expected[] = {"Fighter", "3", "10", "10", "10", "0", "0", "200"};
    for (const SheetFieldInfo& info : kSheetFields) {
        EXPECT_EQ(sheet.text(info.field), expected[static_cast<int>(info.field)]) << info.key;
    }
}

TEST_F(ExperiencePoints, NoPointsNoChange) {
    spendOnStrength(sheet);
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Strength), "3");
    EXPECT_EQ(sheet.text(SheetField::Stamina), "10");
    EXPECT_EQ(sheet.text(SheetField::MaxHealth), "10");
    EXPECT_EQ(sheet.text(SheetField::Experience), "0");
}

TEST_F(ExperiencePoints, EachPressSpendsOnePoint) {
    sheet.setText(SheetField::Experience, "2");
    spendOnStrength(sheet);
    spendOnStrength(sheet);
    // The third press finds no points left and changes nothing: strength goes 3, 4, 5 and stays
    // there.
    spendOnStrength(sheet);
    EXPECT_EQ(sheet.text(SheetField::Strength), "5");
    EXPECT_EQ(sheet.text(SheetField::Experience), "0");
}

TEST_F(ExperiencePoints, StaminaRaisesMaximumHealthButNotHealth) {
    sheet.setText(SheetField::Experience, "1");
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Stamina), "11");
    EXPECT_EQ(sheet.text(SheetField::MaxHealth), "11");
    EXPECT_EQ(sheet.text(SheetField::Health), "10");
    EXPECT_EQ(sheet.text(SheetField::Experience), "0");
}

// Only a hand-edited save gives a field without a number: it reads as 0, and the
// rule neither fails nor touches another field.
TEST_F(ExperiencePoints, FieldsWithoutANumber) {
    sheet.setText(SheetField::Experience, "");
    spendOnStrength(sheet);
    EXPECT_EQ(sheet.text(SheetField::Strength), "3");
    // A refused press leaves the field unwritten: it stays empty and does not become "0".
    EXPECT_EQ(sheet.text(SheetField::Experience), "");

    sheet.setText(SheetField::Experience, "1");
    sheet.setText(SheetField::Stamina, "");
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Stamina), "1");
    // Maximum health grows from its own 10 and is not copied from stamina, which went from empty
    // to 1.
    EXPECT_EQ(sheet.text(SheetField::MaxHealth), "11");
    EXPECT_EQ(sheet.text(SheetField::Strength), "3");
}

}  // namespace
}  // namespace varnok

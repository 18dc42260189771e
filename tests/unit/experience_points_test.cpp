#include "character/experience_points.h"

#include <gtest/gtest.h>

#include "hub/hub_design.h"

namespace varnok {
namespace {

class ExperiencePoints : public ::testing::Test {
protected:
    Form hub{hub::design()};
    CharacterSheet sheet{hub, kHubSheet};
};

TEST_F(ExperiencePoints, AFreshFighter) {
    const char* expected[] = {"Fighter", "3", "10", "10", "10", "0", "0", "200"};
    for (const SheetFieldInfo& info : kSheetFields) {
        EXPECT_EQ(sheet.text(info.field), expected[static_cast<int>(info.field)]) << info.key;
    }
}

TEST_F(ExperiencePoints, NoPointsNoChange) {
    spendOnStrength(sheet);
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Str), "3");
    EXPECT_EQ(sheet.text(SheetField::Hea1), "10");
    EXPECT_EQ(sheet.text(SheetField::Hea2), "10");
    EXPECT_EQ(sheet.text(SheetField::Exp), "0");
}

TEST_F(ExperiencePoints, EachPressSpendsOnePoint) {
    sheet.setText(SheetField::Exp, "2");
    spendOnStrength(sheet);
    spendOnStrength(sheet);
    spendOnStrength(sheet);
    EXPECT_EQ(sheet.text(SheetField::Str), "5");
    EXPECT_EQ(sheet.text(SheetField::Exp), "0");
}

TEST_F(ExperiencePoints, StaminaRaisesMaximumHealthButNotHealth) {
    sheet.setText(SheetField::Exp, "1");
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Hea1), "11");
    EXPECT_EQ(sheet.text(SheetField::Hea2), "11");
    EXPECT_EQ(sheet.text(SheetField::Heals), "10");
    EXPECT_EQ(sheet.text(SheetField::Exp), "0");
}

// Only a hand-edited save gives a field without a number: it reads as 0, and the
// rule neither fails nor touches another field.
TEST_F(ExperiencePoints, FieldsWithoutANumber) {
    sheet.setText(SheetField::Exp, "");
    spendOnStrength(sheet);
    EXPECT_EQ(sheet.text(SheetField::Str), "3");
    EXPECT_EQ(sheet.text(SheetField::Exp), "");

    sheet.setText(SheetField::Exp, "1");
    sheet.setText(SheetField::Hea1, "");
    spendOnStamina(sheet);
    EXPECT_EQ(sheet.text(SheetField::Hea1), "1");
    EXPECT_EQ(sheet.text(SheetField::Hea2), "11");
    EXPECT_EQ(sheet.text(SheetField::Str), "3");
}

}  // namespace
}  // namespace varnok

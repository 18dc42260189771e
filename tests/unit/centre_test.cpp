/*
 * Tests the step rule of a progress bar on its own, then the restore button of the centre screen
 * in a running game. The bar tests call lengthen directly and feed its width back in. The screen
 * tests write fields on the hub, open the centre by a click and read the forms, so the hub must be
 * set before that click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game_fixture.h"
#include "locations/progress_bar.h"

namespace varnok::testing {
namespace {

TEST(ProgressBar, StepsAndThresholdInSinglePrecision) {
    struct Case {
        float from;
        float shows;
        bool pays;
    };
    // A step adds 20 and pays once the sum reaches 1700: 1679.5 gives 1699.5 and no pay, while
    // 1680 gives exactly 1700, so the width falls back to 0.
    const Case cases[] = {
        {15, 35, false}, {1675, 1695, false}, {1679.5f, 1699.5f, false},  // just short of the threshold
        {1680, 0, true},                                                  // exactly at it
        {1695, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const ProgressStep click = lengthen(c.from);
        EXPECT_EQ(click.width, c.shows);
        EXPECT_EQ(click.pays, c.pays);
    }
}

TEST(ProgressBar, FromTheOpeningWidthPaysOnThe85thClickThenEvery85More) {
    // From 15, click 84 reaches 15 + 84 * 20 = 1695 and click 85 passes 1700; from 0, 84 clicks
    // reach 1680 and the 85th lands on 1700.
    float width = 15;
    std::vector<int> paidOn;
    float widestBeforeFirst = 0;
    float widestAfter = 0;
    for (int click = 1; click <= 3 * 85; ++click) {
        const ProgressStep result = lengthen(width);
        width = result.width;
        if (result.pays) {
            paidOn.push_back(click);
            EXPECT_EQ(width, 0.0f);
        }
        // The paying click is already in paidOn here, so its width of 0 counts towards the later
        // rounds.
        float& widest = paidOn.empty() ? widestBeforeFirst : widestAfter;
        widest = std::max(widest, width);
    }
    EXPECT_EQ(paidOn, (std::vector<int>{85, 170, 255}));
    EXPECT_EQ(widestBeforeFirst, 1695.0f);
    EXPECT_EQ(widestAfter, 1680.0f);
}

using CentreTest = GameTest;

constexpr const char* kOpenCentre = "Command5";
constexpr const char* kRestore = "Command4";

TEST_F(CentreTest, TheRestoreIsOfferedOnlyForStaminaBelowTenAtOpening) {
    struct Case {
        const char* stamina;
        bool offered;
    };
    const Case cases[] = {{"9", true}, {"9.99", true}, {"-15", true}, {"10", false}, {"10.5", false}, {"11", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        hub().setText("hea1", c.stamina);
        click(kOpenCentre);
        EXPECT_EQ(game.visibleForm()->control(kRestore).visible, c.offered);
        click("Command1");
    }
}

TEST_F(CentreTest, TheRestoreSetsStaminaAndMaximumToTenEverywhereAndHidesItself) {
    hub().setText("hea1", "-15");
    hub().setText("hea2", "3");
    // Differs from 10, so the checks below show that the restore leaves heals alone.
    hub().setText("heals", "2");
    click(kOpenCentre);
    click(kRestore);
    const Form& centre = *game.visibleForm();
    for (const char* field : {"hea1", "hea2"}) {
        EXPECT_EQ(centre.text(field), "10") << field;
        EXPECT_EQ(hubText(field), "10") << field;
    }
    EXPECT_EQ(centre.text("heals"), "2");
    EXPECT_EQ(hubText("heals"), "2");
    EXPECT_FALSE(centre.control(kRestore).visible);
    // Stamina is 10 now, so the next visit offers no restore.
    click("Command1");
    click(kOpenCentre);
    EXPECT_FALSE(game.visibleForm()->control(kRestore).visible);
}

}  // namespace
}  // namespace varnok::testing

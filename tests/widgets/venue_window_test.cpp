// The Centre's bars and the Club's game as the window draws them: the bars grow in
// blue inside their see-through outlines, click by click; the drawn number stands on
// green; the game's two boxes are in the Comic face.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "game_run.h"
#include "qt/shape_widget.h"

namespace varnok::widget_tests {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// The colour drawn at a point of a widget, in the window's picture.
QColor drawnAt(GameRun& run, const QWidget* w, QPoint at) {
    const QImage picture = run.window().grab().toImage();
    // The picture is in device pixels: at 200 % a point covers two of them each way.
    return picture.pixelColor(w->mapTo(&run.window(), at) * picture.devicePixelRatio());
}

using VenueWindow = WindowTest;

TEST_F(VenueWindow, CentreBarsGrowInBlueInsideSeeThroughOutlines) {
    run().click("Command5");
    struct Bar {
        const char* button;
        const char* fill;
        const char* outline;
        int clicks;
        int outlinePixels;
    };
    // 15 twips at opening and 20 a click, drawn at 15 twips a pixel.
    for (const Bar& bar :
         {Bar{"Command2", "Shape2", "Shape1", 42, 113}, Bar{"Command3", "Shape3", "Shape4", 21, 113}}) {
        SCOPED_TRACE(bar.fill);
        auto* fill = run().widget<ShapeWidget>(bar.fill);
        auto* outline = run().widget<ShapeWidget>(bar.outline);
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(fill->geometry(), QRect(16, 104, 1, 17));
        for (int i = 0; i < bar.clicks; ++i) run().click(bar.button);
        const int width = (15 + 20 * bar.clicks) / 15;
        EXPECT_EQ(fill->geometry(), QRect(16, 104, width, 17));
        EXPECT_EQ(outline->geometry(), QRect(16, 104, bar.outlinePixels, 17));
        EXPECT_EQ(fill->fill(), kBlue);
        EXPECT_TRUE(fill->hasBorder());
        EXPECT_FALSE(outline->fill().has_value());
        EXPECT_TRUE(outline->hasBorder());
        // Blue inside the fill; past its end the outline shows what lies beneath,
        // the same as just below the outline.
        EXPECT_EQ(drawnAt(run(), fill, {width / 2, 8}), kBlue);
        const QColor beneath = drawnAt(run(), outline, {width + 10, 8});
        EXPECT_NE(beneath, kBlue);
        EXPECT_EQ(beneath, drawnAt(run(), outline, {width + 10, outline->height() + 3}));
    }
    // The work bar's payout click empties it within the click.
    for (int i = 0; i < 43; ++i) run().click("Command2");
    EXPECT_EQ(run().any("Shape2")->width(), 0);
    EXPECT_EQ(run().widget<QLabel>("money")->text().toStdString(), run().sheet().text(SheetField::Money));
    EXPECT_EQ(run().sheet().text(SheetField::Money), "210");
}

TEST_F(VenueWindow, ClubGameStandsOnGreenInTheComicFace) {
    run().setField(SheetField::Kills, "35");
    run().click("Command12");
    auto* drawn = run().widget<QLabel>("Label10");
    auto* guess = run().widget<QLineEdit>("Text1");
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(guess, nullptr);
    for (const QWidget* w : {static_cast<const QWidget*>(drawn), static_cast<const QWidget*>(guess)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->font().family(), QStringLiteral("Comic Relief"));
        EXPECT_EQ(w->font().pixelSize(), 15);
        EXPECT_TRUE(w->font().bold());
    }
    // The widest number, inside a box's frame and margins.
    const int widest = QFontMetrics(guess->font()).horizontalAdvance(QStringLiteral("100"));
    EXPECT_LE(widest, drawn->width());
    EXPECT_LE(widest + 8, guess->width());
    EXPECT_TRUE(drawn->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(guess->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(drawnAt(run(), drawn, {2, 2}), kGreen);
    EXPECT_EQ(drawnAt(run(), drawn, {drawn->width() - 3, drawn->height() - 3}), kGreen);

    // Typing keeps three characters; a game draws a number into the green label.
    clearBox(guess);
    typeInto(guess, QStringLiteral("1234"));
    EXPECT_EQ(guess->text(), QStringLiteral("123"));
    EXPECT_EQ(run().game().visibleForm()->text("Text1"), "123");
    run().click("Command3");
    const int number = drawn->text().toInt();
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 100);
    EXPECT_EQ(drawn->text().toStdString(), run().game().visibleForm()->text("Label10"));
}

}  // namespace
}  // namespace varnok::widget_tests

// The hub and the location frames as drawn: each control's text, place in pixels,
// face and visibility, the window itself, and the caption of every screen.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/version.h"
#include "game_run.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

struct Placed {
    const char* name;
    const char* holder;  // the frame it lies in, or "" for the client area
    QRect pixels;
    const char* text;
    bool visible;
};

void expectPlaced(const GameRun& run, const Placed& row) {
    SCOPED_TRACE(row.name);
    const QWidget* w = run.any(row.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), row.pixels);
    EXPECT_EQ(shownText(w).toStdString(), row.text);
    EXPECT_EQ(w->isVisible(), row.visible);
    const QWidget* holder = w->parentWidget();
    EXPECT_EQ(holder == &run.view() ? std::string() : holder->objectName().toStdString(), row.holder);
}

const char* const kHint = "Подсказка: Если вы ушли в минуса, то сходите в центр - там помогут.";
const char* const kFees =
    "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные деньги и опыт.";
const char* const kArena =
    "На Арене вы не платите взнос. Вы просто участвуете в поединках с крутейшими воинами, которые могут "
    "вас серьёзно покалечить в случае вашего поражения.";

const std::string kVersionLabel = "Версия: " + std::string(build::kVersion);

using WindowLayout = WindowTest;

TEST_F(WindowLayout, HubControlsStandWhereDesigned) {
    const Placed rows[] = {
        {"Label11", "", {0, 0, 65, 17}, kVersionLabel.c_str(), true},
        {"Label1", "", {32, 32, 305, 33}, "Varnok: Iron Pact", true},
        {"Command10", "", {384, 8, 65, 25}, "Об игре", true},
        {"Label2", "", {40, 81, 57, 17}, "Твоё имя:", true},
        {"plname", "", {104, 80, 129, 19}, "Fighter", true},
        {"str", "", {136, 112, 41, 17}, "3", true},
        {"Command1", "", {208, 112, 25, 17}, "+", true},
        {"Label4", "", {40, 136, 81, 17}, "Выносливость:", true},
        {"exp", "", {120, 168, 41, 17}, "0", true},
        {"Label9", "", {272, 80, 113, 17}, "Количество убийств:", true},
        {"heals", "", {336, 120, 25, 17}, "10", true},
        {"Label7", "", {360, 120, 9, 17}, "/", true},
        {"hea2", "", {376, 120, 25, 17}, "10", true},
        {"money", "", {320, 152, 33, 17}, "200", true},
        {"Command6", "", {16, 208, 81, 25}, "Сохранить", true},
        {"Command7", "", {128, 208, 81, 25}, "Загрузить", true},
        {"Frame2", "", {32, 248, 161, 81}, "", false},
        {"Command8", "Frame2", {16, 16, 129, 25}, "", false},
        {"Command9", "Frame2", {16, 48, 129, 25}, "", false},
        {"Frame1", "", {224, 200, 217, 169}, "Сходить в ...", true},
        {"Command4", "Frame1", {16, 24, 65, 25}, "Бар", true},
        {"Command11", "Frame1", {16, 88, 65, 25}, "Арена", true},
        {"Command12", "Frame1", {104, 24, 73, 25}, "Клуб (90$)", true},
        {"Label10", "Frame1", {16, 128, 185, 33}, kHint, true},
        {"Command3", "", {72, 344, 73, 25}, "Выход", true},
    };
    for (const Placed& row : rows) expectPlaced(run(), row);

    // The name box has the focus when the hub first shows.
    EXPECT_EQ(run().window().focusWidget(), run().any("plname"));
}

TEST_F(WindowLayout, FacesAreTheDesignedOnesAtPixelSizes) {
    struct Face {
        const char* name;
        const char* family;
        int pixels;
        bool bold;
    };
    const Face rows[] = {
        {"Label1", "Comic Relief", 19, false},                                         // 14.25 pt
        {"exp", "Varnok Sans", 11, true},       {"Label2", "Varnok Sans", 11, false},  // the dialog face, 8.25 pt
        {"Command6", "Varnok Sans", 11, false}, {"Frame1", "Varnok Sans", 11, false},
    };
    for (const Face& row : rows) {
        SCOPED_TRACE(row.name);
        const QWidget* w = run().any(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->font().family().toStdString(), row.family);
        EXPECT_EQ(w->font().pixelSize(), row.pixels);
        EXPECT_EQ(w->font().bold(), row.bold);
    }

    ASSERT_EQ(run().click("Command4").size(), 0u);
    const QWidget* panel = run().any("Frame1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->font().family().toStdString(), "Comic Relief");
    EXPECT_EQ(panel->font().pixelSize(), 15);  // 11.25 pt
    EXPECT_TRUE(panel->font().bold());
}

TEST_F(WindowLayout, SlotPanelOpensInTheClickedMode) {
    run().click("Command6");
    expectPlaced(run(), {"Frame2", "", {32, 248, 161, 81}, "Сохранить", true});
    expectPlaced(run(), {"Command8", "Frame2", {16, 16, 129, 25}, "-none-", true});
    expectPlaced(run(), {"Command9", "Frame2", {16, 48, 129, 25}, "-none-", true});
    run().click("Command7");
    expectPlaced(run(), {"Frame2", "", {32, 248, 161, 81}, "Загрузить", true});
}

TEST_F(WindowLayout, WindowIsFixedAndHasNoCloseMinimiseOrMaximiseButton) {
    GameWindow& window = run().window();
    EXPECT_EQ(window.size(), QSize(454, 382));
    EXPECT_EQ(window.minimumSize(), QSize(454, 382));
    EXPECT_EQ(window.maximumSize(), QSize(454, 382));
    EXPECT_EQ(window.windowTitle().toStdString(), "Меню");

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(hint)) << "window flag 0x" << std::hex << int(hint);
    }
}

// Each location through the hub's real buttons: its caption, the panel holding the
// hub's texts verbatim, its explanatory text, and the way back.
TEST_F(WindowLayout, EveryLocationShowsItsFrameAndLeadsBack) {
    struct Visit {
        const char* button;
        const char* caption;
        const char* money;       // on the hub before going in
        const char* moneyShown;  // on the panel: the Club takes its fee at the door
        QRect label1;
        const char* label1Text;
    };
    const Visit visits[] = {
        {"Command4", "Бар", "-5", "-5", {16, 104, 425, 33}, kFees},
        {"Command5", "Центр", "-5", "-5", {40, 104, 201, 17}, "На центре можно: работать, качаться."},
        {"Command11", "Арена", "-5", "-5", {16, 104, 425, 33}, kArena},
        {"Command12", "Клуб", "123456789012", "123456788922", {16, 104, 425, 33}, kFees},
    };

    auto* name = run().widget<QLineEdit>("plname");
    ASSERT_NE(name, nullptr);
    clearBox(name);
    typeInto(name, QStringLiteral("Вася"));
    run().setField(SheetField::Str, "7");
    run().setField(SheetField::Hea1, "12");
    run().setField(SheetField::Hea2, "15");
    run().setField(SheetField::Heals, "-3");
    run().setField(SheetField::Exp, "4");
    run().setField(SheetField::Kill, "50");
    FormView* hubView = &run().view();

    for (const Visit& v : visits) {
        SCOPED_TRACE(v.caption);
        run().setField(SheetField::Money, v.money);
        EXPECT_EQ(run().click(v.button).size(), 0u);

        EXPECT_EQ(run().window().windowTitle().toStdString(), v.caption);
        EXPECT_NE(&run().view(), hubView);
        EXPECT_FALSE(hubView->isVisible());
        expectPlaced(run(), {"Frame1", "", {8, 8, 273, 89}, "Вася", true});
        const Placed panel[] = {
            {"Label3", "Frame1", {8, 24, 33, 17}, "Сила:", true},
            {"str", "Frame1", {96, 24, 25, 17}, "7", true},
            {"hea1", "Frame1", {96, 40, 33, 17}, "12", true},
            {"exp", "Frame1", {88, 64, 25, 17}, "4", true},
            {"heals", "Frame1", {192, 24, 25, 17}, "-3", true},
            {"hea2", "Frame1", {232, 24, 25, 17}, "15", true},
            {"money", "Frame1", {176, 40, 33, 17}, v.moneyShown, true},
            {"Label9", "Frame1", {128, 64, 113, 17}, "Количество убийств:", true},
            {"kill", "Frame1", {240, 64, 25, 17}, "50", true},
            {"Command1", "", {336, 24, 73, 25}, "Меню", true},
            {"Label1", "", v.label1, v.label1Text, true},
        };
        for (const Placed& row : panel) expectPlaced(run(), row);

        EXPECT_EQ(run().click("Command1").size(), 0u);
        EXPECT_EQ(run().window().windowTitle().toStdString(), "Меню");
        EXPECT_EQ(&run().view(), hubView);
        EXPECT_TRUE(hubView->isVisible());
        EXPECT_EQ(shownText(run().any("money")).toStdString(), v.moneyShown);
    }
}

}  // namespace
}  // namespace varnok::widget_tests

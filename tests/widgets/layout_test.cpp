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

const char* const kFees =
    "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные деньги и опыт.";
const char* const kArena =
    "На Арене вы не платите взнос. Вы просто участвуете в поединках с крутейшими воинами, которые могут "
    "вас серьёзно покалечить в случае вашего поражения.";

const std::string kVersionLabel = "Версия: " + std::string(build::kVersion);

using WindowLayout = WindowTest;

// A few pinned rows for the twip-to-pixel mapping itself (the form check walks every
// control through the same mapping): the window's corner, sizes that are not whole
// pixels, a frame and a control inside it, a hidden frame's child.
TEST_F(WindowLayout, HubControlsStandWhereDesigned) {
    const Placed rows[] = {
        {"Label11", "", {0, 0, 65, 17}, kVersionLabel.c_str(), true},
        {"Label1", "", {32, 32, 305, 33}, "Varnok: Iron Pact", true},
        {"Label2", "", {40, 81, 57, 17}, "Твоё имя:", true},
        {"plname", "", {104, 80, 129, 19}, "Fighter", true},
        {"Label7", "", {360, 120, 9, 17}, "/", true},
        {"Frame1", "", {224, 200, 217, 169}, "Сходить в ...", true},
        {"Command12", "Frame1", {104, 24, 73, 25}, "Клуб (90$)", true},
        {"Frame2", "", {32, 248, 161, 81}, "", false},
        {"Command9", "Frame2", {16, 48, 129, 25}, "", false},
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

// Each location through the hub's real buttons: its caption, the panel with the hub's
// name and money (the Club's after its fee), its explanatory text, and the way back.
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
            {"money", "Frame1", {176, 40, 33, 17}, v.moneyShown, true},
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

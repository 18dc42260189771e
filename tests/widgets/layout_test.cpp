// The rows the hub's layout must keep, in pixels and faces (every control of every
// screen is checked against its form in form_match_test.cpp), the window itself, and
// the window's caption and view as the screens come and go.

#include <QGroupBox>
#include <QLabel>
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

// Each location through the hub's real buttons: the window takes its caption and a
// view of its own while the hub's waits hidden, and the way back shows the hub's view
// again. What each screen holds is its form's (the scenarios), drawn as the form
// holds it (WindowMatchesForm).
TEST_F(WindowLayout, EveryLocationTakesTheWindowAndLeadsBack) {
    run().setField(SheetField::Kills, "50");
    run().setField(SheetField::Money, "1000");
    FormView* hubView = &run().view();
    for (const char* door : {"Command4", "Command5", "Command11", "Command12"}) {
        SCOPED_TRACE(door);
        EXPECT_EQ(run().click(door).size(), 0u);
        const Form* shown = run().game().visibleForm();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown->name(), "menu");
        EXPECT_EQ(run().window().windowTitle().toStdString(), shown->caption());
        EXPECT_NE(&run().view(), hubView);
        EXPECT_TRUE(run().view().isVisible());
        EXPECT_FALSE(hubView->isVisible());

        EXPECT_EQ(run().click("Command1").size(), 0u);
        EXPECT_EQ(run().window().windowTitle().toStdString(), "Меню");
        EXPECT_EQ(&run().view(), hubView);
        EXPECT_TRUE(hubView->isVisible());
    }
}

}  // namespace
}  // namespace varnok::widget_tests

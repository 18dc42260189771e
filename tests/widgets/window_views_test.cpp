// The window draws the screens it is told of: a view for each open screen, the
// visible one's shown, and a closed screen's view let go once its click has ended.

#include <QCoreApplication>

#include "game_run.h"

namespace varnok::widget_tests {
namespace {

// The views the window holds, by the form each draws, and which of them shows.
std::string views(GameRun& run) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::string held;
    for (const FormView* view : run.window().findChildren<FormView*>(Qt::FindDirectChildrenOnly)) {
        held += (held.empty() ? "" : " ") + view->objectName().toStdString();
        if (view->isVisible()) held += "*";
        if (view == run.window().currentView()) held += "(current)";
    }
    return held;
}

using WindowViews = WindowTest;

TEST_F(WindowViews, OneViewPerOpenScreenAndTheClosedOnesLetGo) {
    run().setField(SheetField::Health, "999");
    EXPECT_EQ(views(run()), "menu*(current)");
    run().click("Command4");  // the Bar
    EXPECT_EQ(views(run()), "menu Bar*(current)");
    FormView* bar = &run().view();
    run().click("Command2");  // a challenge closes the Bar from its own click
    EXPECT_EQ(views(run()), "menu Fight*(current)");
    EXPECT_NE(&run().view(), bar);
    for (int i = 0; i < 200 && run().game().visibleForm()->control("Command1").enabled; ++i) run().click("Command1");
    run().click("Command2");  // "МЕНЮ"
    EXPECT_EQ(views(run()), "menu*(current)");
    // Back to the Bar: a new screen, so a new view, drawn from its fresh form.
    run().click("Command4");
    EXPECT_EQ(views(run()), "menu Bar*(current)");
}

// The hub is only hidden, so its view keeps the focus it had as it was left, however the
// player left it and whatever screens came between; the page gives it back alike.
TEST_F(WindowViews, BackOnTheHubTheFocusIsWhereItWasAsTheHubWasLeft) {
    run().setField(SheetField::Health, "999");
    run().setField(SheetField::Money, "9999");
    for (const char* leave : {"Command4", "Command5"}) {
        SCOPED_TRACE(leave);
        run().any(leave)->setFocus(Qt::TabFocusReason);
        run().press(Qt::Key_Return);
        ASSERT_NE(run().game().visibleForm()->name(), "menu");
        EXPECT_EQ(run().window().focusWidget(), run().any("Command1"));
        run().click("Command1");  // "Меню"
        ASSERT_EQ(run().game().visibleForm()->name(), "menu");
        EXPECT_EQ(run().window().focusWidget(), run().any(leave));
    }
    run().any("Command4")->setFocus(Qt::TabFocusReason);
    run().press(Qt::Key_Return);
    run().click("Command2");  // a challenge from the Bar
    for (int i = 0; i < 200 && run().game().visibleForm()->control("Command1").enabled; ++i) run().click("Command1");
    run().click("Command2");  // "МЕНЮ"
    ASSERT_EQ(run().game().visibleForm()->name(), "menu");
    EXPECT_EQ(run().window().focusWidget(), run().any("Command4"));
}

}  // namespace
}  // namespace varnok::widget_tests

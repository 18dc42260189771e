// Every screen's design makes a sound form, and a faulty design is told, never
// silently drawn.

#include <gtest/gtest.h>

#include "form/form.h"
#include "form/form_design.h"
#include "form/screen_names.h"
#include "game_fixture.h"
#include "locations/location_design.h"
#include "opponents/roster.h"

namespace varnok::testing {
namespace {

using DesignTest = GameTest;

TEST_F(DesignTest, EveryScreenIsBuiltUnderItsOwnName) {
    for (std::string_view name :
         {screens::kHub, screens::kCentre, screens::kBar, screens::kClub, screens::kArena, screens::kFight}) {
        SCOPED_TRACE(name);
        Screen& screen = game.screens().show(name);
        EXPECT_EQ(screen.form().name(), name);
        EXPECT_FALSE(screen.form().caption().empty());
        // The hub, shown first, stays open throughout; each other screen is closed before the next
        // one is shown.
        if (name != screens::kHub) game.screens().close(name);
    }
}

// Each challenger's name is written once, in the roster; the buttons take it from there.
TEST_F(DesignTest, EveryChallengeButtonIsCaptionedWithItsRosterEntrysName) {
    // An entry's location names the screen and its button names the control there, so a roster
    // entry that points at a control of another kind fails here too.
    for (const OpponentEntry& entry : roster()) {
        Screen& venue = game.screens().show(entry.location);
        const Control& challenger = venue.form().control(entry.button);
        EXPECT_EQ(challenger.kind, ControlKind::Button) << entry.location << " " << entry.button;
        EXPECT_EQ(challenger.text, entry.name) << entry.location << " " << entry.button;
        game.screens().close(entry.location);
    }
    // A screen and button pair without a challenger must throw rather than yield a button with no
    // name to show.
    EXPECT_THROW(location::challengeButton(screens::kBar, "Command3", {0, 0, 10, 10}), DesignError);
    EXPECT_THROW(location::challengeButton(screens::kCentre, "Command2", {0, 0, 10, 10}), DesignError);
}

TEST(FormDesignCheck, FaultsAreToldByName) {
    const Rect at{0, 0, 10, 10};
    // Each design carries the fault its text describes. List order counts: Command1 is refused in
    // Frame1 because the frame comes after it, while Option1 is refused in Label1, which does come
    // first but is of the wrong kind. In a spoken pattern, a name in braces must be a control of
    // the same form, and braces must pair up.
    struct Case {
        const char* fault;
        FormDesign design;
    } cases[] = {
        {"two controls are named Label1", {"Probe", "", {label("Label1", "", at), label("Label1", "", at)}, {}}},
        {"Command1 lies in Frame1, which is not a frame listed before it",
         {"Probe", "", {button("Command1", "", at).in("Frame1"), frame("Frame1", "", at)}, {}}},
        {"Option1 lies in Label1, which is not a frame",
         {"Probe", "", {label("Label1", "", at), option("Option1", "", at).in("Label1")}, {}}},
        {"the Tab order names Command2, which it has not", {"Probe", "", {button("Command1", "", at)}, {"Command2"}}},
        {"the Tab order names Label1, which takes no focus", {"Probe", "", {label("Label1", "", at)}, {"Label1"}}},
        {"a control has no name", {"Probe", "", {label("", "", at)}, {}}},
        {"Label1 names a face no front end draws",
         {"Probe", "", {label("Label1", "", at).withFont({static_cast<Face>(7), 8.25, false})}, {}}},
        {"Label1 is spoken with Label9, which it has not",
         {"Probe", "", {label("Label1", "", at).spoken("{Label9}: {}")}, {}}},
        {"Label1 is spoken with a \"{\" left open", {"Probe", "", {label("Label1", "", at).spoken("{Label2: {}")}, {}}},
        {"Label1 is spoken with a \"}\" without its \"{\"", {"Probe", "", {label("Label1", "", at).spoken("x}")}, {}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            // The constructor does the checking, so a faulty design never becomes a Form. The move
            // empties the case's design, which is why the array is not const and each case is
            // built once.
            Form form(std::move(c.design));
            ADD_FAILURE() << "built";
        } catch (const DesignError& error) {
            // Looks for the fault as a part of the message, so the message may hold more text
            // around it.
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }

    // This design is sound, so the form is built and the faults lie in the handlers: Label1 exists
    // but is a label, and Command9 is not in the design at all.
    Form form({"Probe", "", {label("Label1", "", at)}, {}});
    EXPECT_THROW(form.onClick("Label1", [] {}), DesignError);
    EXPECT_THROW(form.onClick("Command9", [] {}), DesignError);
}

}  // namespace
}  // namespace varnok::testing

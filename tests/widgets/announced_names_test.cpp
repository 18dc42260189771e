// What a screen reader is told of each control, read through QAccessible on every
// screen of the tour, against what the game names it now: names follow the values
// as they change, whatever the screen and however long the value.

#include <QAccessible>

#include "qt/accessible_names.h"
#include "screen_tour.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

QString announced(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

// Each visible control whose name differs from what the game gives it, or, without
// a name of its own, from the whole text it shows.
std::vector<std::string> misnamed(GameRun& run) {
    const Form& form = *run.game().visibleForm();
    const std::map<std::string, QString> names = accessibility::accessibleNames(form);
    std::vector<std::string> wrong;
    for (const Control& c : form.controls()) {
        QWidget* w = run.view().widget(c.name);
        if (w == nullptr || !w->isVisible() || c.kind == ControlKind::Shape) continue;
        const auto named = names.find(c.name);
        const QString expected = named != names.end() ? named->second : shownText(w);
        if (c.kind == ControlKind::TextBox && named == names.end()) continue;  // announced by its label
        if (const QString told = announced(w); told != expected) {
            wrong.push_back(c.name + " is announced as \"" + told.toStdString() + "\", not \"" +
                            expected.toStdString() + "\"");
        }
    }
    return wrong;
}

using AnnouncedNames = WindowTest;

TEST_F(AnnouncedNames, EveryControlOfEveryScreenIsAnnouncedAsTheGameNamesItNow) {
    tourScreens(run(), [&](const char* stop) {
        SCOPED_TRACE(stop);
        const std::vector<std::string> wrong = misnamed(run());
        EXPECT_TRUE(wrong.empty()) << joined(wrong);

        // A value changed behind the view's back, then drawn: its name follows, and
        // so do the names that read it (a value read with its heading).
        Form& form = *run().game().visibleForm();
        for (const char* value : {"money", "heals", "plheals"}) {
            if (form.find(value) == nullptr) continue;
            const std::string was = form.text(value);
            form.setText(value, "-12345");
            run().window().refresh();
            const std::vector<std::string> after = misnamed(run());
            EXPECT_TRUE(after.empty()) << value << " set to -12345:" << joined(after);
            form.setText(value, was);
            run().window().refresh();
        }
    });
}

}  // namespace
}  // namespace varnok::widget_tests

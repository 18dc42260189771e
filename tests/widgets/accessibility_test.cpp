// A screen reader's view of every screen: each control the player can reach and each
// frame has a Russian name, no two controls the player can reach share one, the keyboard reaches every control in
// the designed order, and the control with the focus shows it.

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "screen_tour.h"

namespace varnok::widget_tests {
namespace {

QString announced(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

bool named(const Control& c) { return takesFocus(c.kind) || c.kind == ControlKind::Frame; }

std::string name(const QWidget* w) { return w == nullptr ? "(none)" : w->objectName().toStdString(); }

// The picture a widget shows, so that having the focus can be seen to change it.
QImage look(QWidget* w) { return w->grab().toImage(); }

TEST(AccessibleNames, OfTheHubSayWhatEachControlIsFor) {
    QTemporaryDir dir;
    GameRun run(dir.filePath(QStringLiteral("Varnok.conf")));
    const std::pair<const char*, const char*> rows[] = {
        {"Command1", "Повысить: Сила"}, {"Command2", "Повысить: Выносливость"},
        {"plname", "Твоё имя"},         {"str", "Сила: 3"},
        {"exp", "Очки опыта: 0"},       {"Label7", "Здоровье: 10 /"},
        {"hea2", "Здоровье: 10 / 10"},  {"Command6", "Сохранить"},
        {"Frame1", "Сходить в ..."},    {"money", "Деньги: 200"},
    };
    for (const auto& [control, expected] : rows) {
        EXPECT_EQ(announced(run.any(control)).toStdString(), expected) << control;
    }
    // They follow the values as they change.
    run.setField(SheetField::Strength, "12");
    EXPECT_EQ(announced(run.any("str")), QStringLiteral("Сила: 12"));
}

// The stat panel of a location reads each value with its own heading, as the hub does.
TEST(AccessibleNames, OfALocationsStatPanelReadEachValueWithItsOwnHeading) {
    QTemporaryDir dir;
    GameRun run(dir.filePath(QStringLiteral("Varnok.conf")));
    run.setField(SheetField::Money, "250");
    run.click("Command5");  // the Centre
    const std::pair<const char*, const char*> rows[] = {
        {"Frame1", "Боец: Fighter"},  {"str", "Сила: 3"},
        {"hea1", "Выносливость: 10"}, {"exp", "Очки опыта: 0"},
        {"Label7", "Здоровье: 10 /"}, {"hea2", "Здоровье: 10 / 10"},
        {"money", "Деньги: 250"},     {"kill", "Количество убийств: 0"},
    };
    for (const auto& [control, expected] : rows) {
        EXPECT_EQ(announced(run.any(control)).toStdString(), expected) << control;
    }
}

// The fight's health lines have no heading on the screen: each part says whose it is.
TEST(AccessibleNames, OfTheFightReadEachHealthWithWhoseItIs) {
    QTemporaryDir dir;
    GameRun run(dir.filePath(QStringLiteral("Varnok.conf")));
    run.click("Command4");  // the Bar
    run.click("Command2");  // its first challenger
    Form& fight = *run.game().findForm("Fight");
    for (const auto& [value, text] : {std::pair{"plheals", "7"}, {"plhea2", "10"}, {"enheals", "4"}, {"enhea2", "12"}})
        fight.setText(value, text);
    run.window().refresh();
    const std::pair<const char*, const char*> rows[] = {
        {"plheals", "Ваше здоровье: 7"},        {"Label7", "Ваше здоровье: 7 /"},
        {"plhea2", "Ваше здоровье: 7 / 10"},    {"enheals", "Здоровье противника: 4"},
        {"Label9", "Здоровье противника: 4 /"}, {"enhea2", "Здоровье противника: 4 / 12"},
    };
    for (const auto& [control, expected] : rows) {
        EXPECT_EQ(announced(run.any(control)).toStdString(), expected) << control;
    }
}

using Accessibility = WindowTest;

TEST_F(Accessibility, EveryControlOfEveryScreenHasARussianNameAndNoTwoControlsShareOne) {
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    tourScreens(run(), [&](const char* stop) {
        SCOPED_TRACE(stop);
        std::map<QString, std::string> seen;
        for (const Control& c : run().game().visibleForm()->controls()) {
            QWidget* w = run().view().widget(c.name);
            if (!named(c) || w == nullptr || !w->isVisible()) continue;
            const QString text = announced(w);
            EXPECT_TRUE(text.contains(cyrillic)) << c.name << " is announced as \"" << text.toStdString() << '"';
            if (c.kind == ControlKind::Frame) continue;  // a group may share its button's word
            const auto [at, fresh] = seen.emplace(text, c.name);
            EXPECT_TRUE(fresh) << c.name << " and " << at->second << " are both \"" << text.toStdString() << '"';
        }
        EXPECT_FALSE(seen.empty());
    });
}

// Tab goes round the screen's controls in the designed order; the options of a group
// share one stop and are reached from it with the arrows. Each control shows its focus.
TEST_F(Accessibility, TheKeyboardReachesEveryControlOfEveryScreenAndShowsWhereItIs) {
    tourScreens(run(), [&](const char* stop) {
        SCOPED_TRACE(stop);
        const Form& form = *run().game().visibleForm();
        std::vector<std::string> stops;
        for (const std::string& control : form.tabOrder()) {
            const QWidget* w = run().view().widget(control);
            if (w != nullptr && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                stops.push_back(control);
            }
        }
        ASSERT_FALSE(stops.empty());
        for (const Control& c : form.controls()) {
            const QWidget* w = run().view().widget(c.name);
            if (!takesFocus(c.kind) || !w->isVisible() || !w->isEnabled()) continue;
            const bool stopsHere = std::find(stops.begin(), stops.end(), c.name) != stops.end();
            const bool groupStops =
                c.kind == ControlKind::Option && std::any_of(stops.begin(), stops.end(), [&](const std::string& s) {
                    return form.control(s).kind == ControlKind::Option && form.control(s).container == c.container;
                });
            EXPECT_TRUE(stopsHere || groupStops) << c.name << " cannot be reached with the keyboard";
        }

        run().view().widget(stops.back())->setFocus();
        for (std::size_t i = 0; i <= stops.size(); ++i) {
            run().press(Qt::Key_Tab);
            QWidget* focused = run().window().focusWidget();
            const std::string& expected = stops[i % stops.size()];
            ASSERT_EQ(name(focused), expected) << "Tab number " << i + 1;
            const QImage withFocus = look(focused);
            focused->clearFocus();
            EXPECT_NE(look(focused), withFocus) << expected << " does not show its focus";
            focused->setFocus();
        }
    });
}

// Choosing a slot closes the panel; the focus goes back, visibly, to the button that
// opened it, so the next Enter repeats the player's choice rather than some other.
TEST_F(Accessibility, AfterASlotIsChosenTheFocusIsBackOnTheButtonThatOpenedThePanel) {
    struct Case {
        const char* opener;
        bool byKeyboard;
    };
    for (const Case& c :
         {Case{"Command6", true}, Case{"Command6", false}, Case{"Command7", true}, Case{"Command7", false}}) {
        SCOPED_TRACE(std::string(c.opener) + (c.byKeyboard ? " by keyboard" : " by mouse"));
        QWidget* opener = run().any(c.opener);
        if (c.byKeyboard) {
            opener->setFocus(Qt::TabFocusReason);
            run().press(Qt::Key_Return);
        } else {
            run().click(c.opener);
        }
        ASSERT_TRUE(run().any("Frame2")->isVisible());
        if (c.byKeyboard) {
            run().any("Command8")->setFocus(Qt::TabFocusReason);
            run().press(Qt::Key_Return);
        } else {
            run().click("Command8");
        }
        ASSERT_FALSE(run().any("Frame2")->isVisible());
        ASSERT_EQ(name(run().window().focusWidget()), c.opener);
        const QImage withFocus = look(opener);
        opener->clearFocus();
        EXPECT_NE(look(opener), withFocus) << "the focus is not shown";
        opener->setFocus();
    }
}

}  // namespace
}  // namespace varnok::widget_tests

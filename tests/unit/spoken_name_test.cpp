// What a screen reader says of each control is written in its design row; every front
// end reads it from there. The screens are walked through their real designs.

#include "form/spoken_name.h"

#include <gtest/gtest.h>

#include "form/form.h"
#include "game_fixture.h"

namespace varnok::testing {
namespace {

struct Spoken {
    const char* control;
    const char* expected;
};

class SpokenNameTest : public GameTest {
protected:
    // A fighter whose every value differs, so a value read with another's heading, or
    // another's value read with its heading, shows.
    void giveEveryValueItsOwn() {
        hub().setText("plname", "Вася");
        hub().setText("str", "3");
        hub().setText("hea1", "11");
        hub().setText("hea2", "12");
        hub().setText("heals", "9");
        hub().setText("exp", "4");
        hub().setText("kill", "5");
        hub().setText("money", "200");
    }
    void expectSpoken(const Form& form, std::initializer_list<Spoken> rows) {
        for (const Spoken& row : rows) {
            EXPECT_EQ(spokenName(form, form.control(row.control)), row.expected) << form.name() << " " << row.control;
        }
    }
};

TEST_F(SpokenNameTest, TheHubReadsEachValueWithItsHeadingAndEachSignWithItsRow) {
    giveEveryValueItsOwn();
    expectSpoken(hub(), {
                            {"plname", "Твоё имя"},
                            {"str", "Сила: 3"},
                            {"Command1", "Повысить: Сила"},
                            {"hea1", "Выносливость: 11"},
                            {"Command2", "Повысить: Выносливость"},
                            {"exp", "Очки опыта: 4"},
                            {"kill", "Количество убийств: 5"},
                            {"heals", "Здоровье: 9"},
                            {"hea2", "Здоровье: 9 / 12"},
                            {"money", "Деньги: 200"},
                            // Controls without a template say their own text.
                            {"Label3", "Сила:"},
                            {"Command6", "Сохранить"},
                            {"Frame1", "Сходить в ..."},
                            // The panel has no caption until it is opened.
                            {"Frame2", "Выбор ячейки"},
                            {"Command8", "Ячейка 1"},
                            {"Command9", "Ячейка 2"},
                        });
    // The names follow the values as they change.
    hub().setText("str", "12");
    expectSpoken(hub(), {{"str", "Сила: 12"}});
}

TEST_F(SpokenNameTest, TheSlotPanelSaysWhatItIsForAndWhoIsInEachSlot) {
    click("Command6");
    expectSpoken(hub(), {
                            {"Frame2", "Выбор ячейки: Сохранить"},
                            {"Command8", "Ячейка 1: -none-"},
                            {"Command9", "Ячейка 2: -none-"},
                        });
}

TEST_F(SpokenNameTest, EveryLocationsStatPanelReadsEachValueWithItsOwnHeading) {
    giveEveryValueItsOwn();
    for (const char* location : {"Centre", "Bar", "Klub", "Arena"}) {
        const Form& shown = game.screens().show(location).form();
        expectSpoken(shown, {
                                {"Frame1", "Боец: Вася"},
                                {"str", "Сила: 3"},
                                {"hea1", "Выносливость: 11"},
                                {"exp", "Очки опыта: 4"},
                                {"heals", "Здоровье: 9"},
                                {"hea2", "Здоровье: 9 / 12"},
                                {"money", "Деньги: 200"},
                                {"kill", "Количество убийств: 5"},
                                {"Command1", "Меню"},
                            });
        game.screens().close(location);
    }
}

TEST_F(SpokenNameTest, TheClubAndTheFightNameTheirBoxesAndValues) {
    const Form& club = game.screens().show("Klub").form();
    expectSpoken(club, {
                           {"Label10", "Выпавшее число: 0"},
                           {"Text1", "Ваше число от 1 до 100"},
                           {"Command3", "Угадать (1$)"},
                       });
    game.screens().close("Klub");

    const Form& fight = game.screens().show("Fight").form();
    expectSpoken(fight, {
                            {"plstr", "Сила: 3"},
                            {"enstr", "Сила: 0"},
                            {"exp", "Опыт: 0"},
                            {"Command1", "OK: обмен ударами"},
                            {"plstory", "Ваши удары"},
                            {"enstory", "Удары противника"},
                            {"Option1", "В голову"},
                        });
}

// The rules of the template itself, on a small form.
TEST(SpokenTemplate, FillsInTrimsAndDropsAColonOnlyWhenTheControlShowsNothing) {
    const Rect at{0, 0, 10, 10};
    Form form({"Probe",
               "",
               {
                   label("Label1", "Деньги:", at),
                   label("Label2", "  с пробелами  ", at),
                   label("money", "", at).spoken("{Label1} {}"),
                   button("Command1", "", at).spoken("Ячейка: {}"),
                   button("Command2", "Имя", at).spoken("Ячейка: {}"),
                   button("Command3", "", at).spoken("{Label2}"),
                   button("Command4", "-", at).spoken("Понизить: {Label1} ({})"),
                   label("Label3", "x:", at).spoken("{}"),
               },
               {}});
    const Spoken rows[] = {
        {"money", "Деньги"},          // heading's colon dropped, own text empty, trimmed
        {"Command1", "Ячейка"},       // an empty caption leaves no dangling colon
        {"Command2", "Ячейка: Имя"},  // literal text kept
        {"Command3", "с пробелами"},  // the result is trimmed
        {"Command4", "Понизить: Деньги (-)"},
        {"Label3", "x:"},       // its own colon stays while it shows text
        {"Label1", "Деньги:"},  // no template: its own text
    };
    for (const Spoken& row : rows) {
        EXPECT_EQ(spokenName(form, form.control(row.control)), row.expected) << row.control;
    }
    form.setText("money", "7");
    EXPECT_EQ(spokenName(form, form.control("money")), "Деньги 7");
}

}  // namespace
}  // namespace varnok::testing

// Saving and loading through the window, on real store files: a round trip within a
// run and into the next one, and a store that cannot be written.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "game_run.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

struct Field {
    SheetField field;
    const char* control;  // on the hub
    const char* key;      // in the slot
};
const Field kFields[] = {
    {SheetField::Name, "plname", "name"},   {SheetField::Strength, "str", "str"},
    {SheetField::Stamina, "hea1", "hea1"},  {SheetField::MaxHealth, "hea2", "hea2"},
    {SheetField::Health, "heals", "heals"}, {SheetField::Experience, "exp", "exp"},
    {SheetField::Kills, "kill", "kill"},    {SheetField::Money, "money", "money"},
};

// What the hub's widgets show, field by field in slot order.
std::vector<std::string> shownSheet(const GameRun& run) {
    std::vector<std::string> shown;
    for (const Field& f : kFields) {
        if (auto* line = run.widget<QLineEdit>(f.control)) {
            shown.push_back(line->text().toStdString());
        } else if (auto* label = run.widget<QLabel>(f.control)) {
            shown.push_back(shownText(label).toStdString());
        } else {
            shown.push_back("<missing " + std::string(f.control) + ">");
        }
    }
    return shown;
}

std::vector<std::string> heldSheet(GameRun& run) {
    std::vector<std::string> held;
    for (const Field& f : kFields) held.push_back(run.sheet().text(f.field));
    return held;
}

std::string slotCaption(const GameRun& run, const char* button) {
    auto* b = run.widget<QPushButton>(button);
    return b ? b->text().toStdString() : "<missing>";
}

void nameFighter(GameRun& run, const QString& name) {
    auto* box = run.widget<QLineEdit>("plname");
    ASSERT_NE(box, nullptr);
    clearBox(box);
    typeInto(box, name);
}

using Saving = WindowTest;

TEST_F(Saving, RoundTripWithinARunAndIntoTheNext) {
    nameFighter(run(), QStringLiteral("Вася Пупкин"));
    run().setField(SheetField::Strength, "123456789012");
    run().setField(SheetField::Health, "-3");
    run().setField(SheetField::Kills, "35");
    run().setField(SheetField::Money, "-5");
    const std::vector<std::string> saved = {"Вася Пупкин", "123456789012", "10", "10", "-3", "0", "35", "-5"};
    ASSERT_EQ(shownSheet(run()), saved);

    EXPECT_TRUE(run().click("Command6").empty());
    EXPECT_TRUE(run().click("Command8").empty());
    EXPECT_FALSE(run().any("Frame2")->isVisible());

    // The slot is the sheet's eight texts in the store file, nothing converted.
    {
        QSettings file(storeFile(), QSettings::IniFormat);
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            EXPECT_EQ(file.value(QStringLiteral("save1/") + QLatin1String(kFields[i].key)).toString().toStdString(),
                      saved[i])
                << kFields[i].key;
        }
        EXPECT_TRUE(file.childGroups().contains(QStringLiteral("save1")));
        EXPECT_FALSE(file.childGroups().contains(QStringLiteral("save2")));
    }

    nameFighter(run(), QStringLiteral("Другой"));
    run().setField(SheetField::Money, "0");
    run().click("Command7");
    EXPECT_EQ(slotCaption(run(), "Command8"), "Вася Пупкин");
    EXPECT_EQ(slotCaption(run(), "Command9"), "-none-");
    EXPECT_TRUE(run().click("Command8").empty());
    EXPECT_FALSE(run().any("Frame2")->isVisible());
    EXPECT_EQ(shownSheet(run()), saved);
    EXPECT_EQ(heldSheet(run()), saved);

    // A new run on the same file starts fresh and finds the slot.
    restart(storeFile());
    EXPECT_EQ(shownSheet(run()), (std::vector<std::string>{"Fighter", "3", "10", "10", "10", "0", "0", "200"}));
    run().click("Command7");
    EXPECT_EQ(slotCaption(run(), "Command8"), "Вася Пупкин");
    run().click("Command8");
    EXPECT_EQ(shownSheet(run()), saved);

    // Saving the loaded fighter to slot 2 leaves slot 1 as it was.
    nameFighter(run(), QStringLiteral("Второй"));
    run().click("Command6");
    run().click("Command9");
    run().click("Command7");
    EXPECT_EQ(slotCaption(run(), "Command8"), "Вася Пупкин");
    EXPECT_EQ(slotCaption(run(), "Command9"), "Второй");
}

TEST_F(Saving, AFailedSaveIsToldAndNothingPretendsItWorked) {
    // The store's folder would have to be where a plain file already is, which no
    // user, root included, can turn into a folder.
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder\n");
    }
    restart(blocker + QStringLiteral("/Varnok.conf"));

    nameFighter(run(), QStringLiteral("Вася"));
    run().setField(SheetField::Money, "-5");
    const std::vector<std::string> before = heldSheet(run());

    run().click("Command6");
    const std::vector<SeenBox> seen = run().click("Command8");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title.toStdString(), "Varnok");
    EXPECT_EQ(seen[0].text.toStdString(),
              "Не удалось сохранить игру: файл сохранений недоступен для записи. "
              "Ваш боец остаётся в игре, но в слот он не записан.");
    EXPECT_TRUE(seen[0].onlyOk);
    EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);

    auto* panel = run().any("Frame2");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(heldSheet(run()), before);
    EXPECT_EQ(shownSheet(run()), before);

    // Opened again, in either mode, the panel does not show the fighter as saved.
    run().click("Command6");
    EXPECT_EQ(slotCaption(run(), "Command8"), "-none-");
    run().click("Command7");
    EXPECT_EQ(slotCaption(run(), "Command8"), "-none-");
    EXPECT_TRUE(run().click("Command8").empty());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(heldSheet(run()), before);

    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder\n"));
}

}  // namespace
}  // namespace varnok::widget_tests

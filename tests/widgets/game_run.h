#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "character/character_sheet.h"
#include "game/game.h"
#include "qt/form_view.h"
#include "qt/game_window.h"
#include "qt/qt_message_box.h"
#include "qt/qt_program_end.h"
#include "seeded_random.h"
#include "store/ini_file_store.h"

namespace varnok::widget_tests {

// A message box as the player saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasIconPicture = false;
    QStringList buttons;        // their texts
    bool onlyOk = false;        // exactly one button, the standard OK
    QString windowTitleBehind;  // the game window's caption while the box was open
    QFont textFont;             // the face its text is drawn in
};

// Answers the message boxes that open while it is armed: finds the modal box from a
// timer, records it and presses its OK.
class ModalCatcher final : public QObject {
public:
    void arm();
    void disarm() { armed_ = false; }
    std::vector<SeenBox> take();

private:
    void poll();

    bool armed_ = false;
    std::vector<SeenBox> seen_;
};

// One run of the game in its real window, with its store on an INI file.
class GameRun {
public:
    explicit GameRun(const QString& storeFile);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    Game& game() { return game_; }
    GameWindow& window() { return window_; }
    CharacterSheet& sheet() { return game_.hub().sheet(); }
    const std::vector<double>& draws() const { return random_.drawn; }

    // The view of the visible screen, and a widget of it by control name.
    FormView& view() const { return *window_.currentView(); }
    template <class W>
    W* widget(const char* name) const {
        return view().findChild<W*>(QString::fromLatin1(name));
    }
    QWidget* any(const char* name) const { return widget<QWidget>(name); }

    // Presses a button of the visible screen with the mouse, and gives back the
    // message boxes that the click opened, each already answered.
    std::vector<SeenBox> click(const char* name);

    // Presses a key on whatever widget has the focus, and gives back the boxes it opened.
    std::vector<SeenBox> press(Qt::Key key);

    // Sets a field as a loaded save would and redraws, for states that play alone
    // would take long to reach.
    void setField(SheetField field, const std::string& text);

private:
    SeededRandom random_;
    QtMessageBox messages_;
    IniFileStore store_;
    QtProgramEnd programEnd_;
    Game game_;
    GameWindow window_;
    ModalCatcher catcher_;
};

// Types into a text box key by key, as the player would. Characters beyond ASCII go
// as key events carrying their text: QTest's key helpers take ASCII only.
void typeInto(QLineEdit* box, const QString& text);
void clearBox(QLineEdit* box);

// A window test: one game run on a store file in a fresh directory.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString storeFile() const { return dir_.filePath(QStringLiteral("Varnok.conf")); }
    GameRun& run() { return *run_; }
    void restart(const QString& storeFile);  // ends this run and starts a new one

    QTemporaryDir dir_;
    std::unique_ptr<GameRun> run_;
};

}  // namespace varnok::widget_tests

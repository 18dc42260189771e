#pragma once

#include <QDialog>
#include <QPointer>
#include <map>

#include "game/game.h"
#include "game/screen_observer.h"
#include "qt/form_view.h"

namespace varnok {

// The game's one window: a fixed-size dialog without minimise, maximise or close
// button, showing the visible screen. Only "Выход" ends it. It draws each open screen
// with a view of its own, made, hidden and let go as the game tells it.
class GameWindow final : public QDialog, private ScreenObserver {
    Q_OBJECT

public:
    explicit GameWindow(Game& game, QWidget* parent = nullptr);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Brings the window up to date with the game after anything the player did.
    void refresh();
    // Lets the window close: the program is ending.
    void closeForGood();

    // The view of the visible screen; nothing while no screen is visible.
    FormView* currentView() const { return current_; }

    static constexpr int kClientWidth = 454;   // 6810 twips
    static constexpr int kClientHeight = 382;  // 5730 twips

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void reject() override;  // Esc: a screen is left only by its own buttons

private:
    void shown(const Screen& screen) override;
    void hidden(const Screen& screen) override;
    void closed(const Screen& screen) override;

    void onClicked(const QString& control);
    void onTyped(const QString& control, const QString& text);
    void onSelected(const QString& control);
    FormView* makeView(const Form& form);
    bool fromCurrentView() const;
    // Syncs a view; when the control with the focus can no longer take it, the focus
    // moves on to the next one in the keyboard order, as Tab would take it.
    void syncKeepingFocus(FormView* view, const Form& form);

    struct Drawing {
        FormView* view = nullptr;
        QPointer<QWidget> focus;  // where the focus was when the screen was hidden
    };

    Game& game_;
    std::map<const Screen*, Drawing> drawings_;  // every open screen
    FormView* current_ = nullptr;
    bool closing_ = false;
};

}  // namespace varnok

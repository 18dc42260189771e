#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "game/game.h"
#include "qt/form_view.h"

namespace varnok {

// The game's one window: a fixed-size dialog without minimise, maximise or close
// button, showing the visible screen. Only "Выход" ends it.
class GameWindow final : public QDialog {
    Q_OBJECT

public:
    explicit GameWindow(Game& game, QWidget* parent = nullptr);

    // Brings the window up to date with the game after anything the player did.
    void refresh();
    // Lets the window close: the program is ending.
    void closeForGood();

    FormView* currentView() const;

    static constexpr int kClientWidth = 454;   // 6810 twips
    static constexpr int kClientHeight = 382;  // 5730 twips

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void reject() override;  // Esc: a screen is left only by its own buttons

private:
    void onClicked(const QString& control);
    void onTyped(const QString& control, const QString& text);
    void onSelected(const QString& control);
    FormView* makeView(const Form& form);
    bool fromCurrentView() const;
    // Syncs a view; when the control with the focus can no longer take it, the focus
    // moves on to the next one in the keyboard order, as Tab would take it.
    void syncKeepingFocus(FormView* view, const Form& form);

    Game& game_;
    FormView* hubView_ = nullptr;
    FormView* screenView_ = nullptr;  // the open screen other than the hub
    std::uint64_t screenVisit_ = 0;
    QPointer<QWidget> hubFocus_;
    bool closing_ = false;
};

}  // namespace varnok

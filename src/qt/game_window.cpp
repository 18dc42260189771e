#include "qt/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "qt/game_icon.h"

namespace varnok {

GameWindow::GameWindow(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game) {
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);
    qticon::setOnceFirstFrameIsShown(*this);
    // The game opened the hub before there was a window to tell.
    if (Screen* visible = game_.screens().visible()) shown(*visible);
    game_.screens().addObserver(*this);
    refresh();
}

GameWindow::~GameWindow() { game_.screens().removeObserver(*this); }

FormView* GameWindow::makeView(const Form& form) {
    auto* view = new FormView(form, looks_, this);
    view->setObjectName(QString::fromStdString(form.name()));
    view->setGeometry(0, 0, kClientWidth, kClientHeight);
    connect(view, &FormView::clicked, this, &GameWindow::onClicked);
    connect(view, &FormView::typed, this, &GameWindow::onTyped);
    connect(view, &FormView::selected, this, &GameWindow::onSelected);
    return view;
}

void GameWindow::shown(const Screen& screen) {
    Drawing& drawing = drawings_[&screen];
    if (drawing.view == nullptr) drawing.view = makeView(screen.form());
    current_ = drawing.view;
    current_->show();
    QWidget* focus = drawing.focus ? drawing.focus.data() : current_->firstInTabOrder();
    if (focus != nullptr) focus->setFocus();
}

void GameWindow::hidden(const Screen& screen) {
    auto it = drawings_.find(&screen);
    if (it == drawings_.end()) return;
    Drawing& drawing = it->second;
    QWidget* focus = focusWidget();
    drawing.focus = focus != nullptr && drawing.view->isAncestorOf(focus) ? focus : nullptr;
    drawing.view->hide();
    if (current_ == drawing.view) current_ = nullptr;
}

void GameWindow::closed(const Screen& screen) {
    auto it = drawings_.find(&screen);
    if (it == drawings_.end()) return;
    FormView* view = it->second.view;
    drawings_.erase(it);
    if (current_ == view) current_ = nullptr;
    view->hide();
    // Deleted later: the click that closed the screen may still be on the view's stack.
    view->deleteLater();
}

void GameWindow::refresh() {
    const Screen* screen = game_.screens().visible();
    if (screen == nullptr || current_ == nullptr) return;  // between hiding one screen and showing the next
    // A sync that moves the focus or sets a widget must not start another one.
    if (refreshing_) return;
    refreshing_ = true;
    setWindowTitle(QString::fromStdString(screen->form().caption()));
    syncKeepingFocus(current_, screen->form());
    refreshing_ = false;
}

void GameWindow::syncKeepingFocus(FormView* view, const Form& form) {
    const std::string focused = view->controlOf(focusWidget());
    view->sync(form);
    if (focused.empty()) return;
    QWidget* had = view->widget(focused);
    if (had->isVisibleTo(view) && had->isEnabledTo(view)) {
        if (focusWidget() != had && !had->isAncestorOf(focusWidget())) had->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Out of a panel that closed: back to what opened it, with the focus drawn there.
    if (QWidget* opener = view->openerOf(focused)) {
        opener->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (QWidget* next = view->nextInTabOrder(focused)) next->setFocus(Qt::TabFocusReason);
}

bool GameWindow::takesInput() {
    // Only the view of the visible screen speaks for the player: a control of the same
    // name on a view being left must not act on the screen now shown.
    if (sender() == nullptr || sender() != current_) return false;
    if (acting_ == 0) return true;
    // A message box is open in the middle of an action. It keeps the mouse and the
    // keys from the window, but an assistive tool can still press or toggle there:
    // that is refused as the box refuses a click, and the widget shows the game again.
    refresh();
    return false;
}

template <class Action>
void GameWindow::act(const Action& action) {
    {
        const struct Running {
            int& count;
            explicit Running(int& c) : count(++c) {}
            ~Running() { --count; }
            Running(const Running&) = delete;
            Running& operator=(const Running&) = delete;
        } running(acting_);
        action();
    }
    refresh();
}

void GameWindow::onClicked(const QString& control) {
    if (takesInput()) act([&] { game_.click(control.toStdString()); });
}

void GameWindow::onTyped(const QString& control, const QString& text) {
    if (takesInput()) act([&] { game_.type(control.toStdString(), text.toStdString()); });
}

void GameWindow::onSelected(const QString& control) {
    if (takesInput()) act([&] { game_.select(control.toStdString()); });
}

void GameWindow::closeForGood() {
    closing_ = true;
    close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: event->accept(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, and nothing else: there is no
        // default button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void GameWindow::reject() {
    if (closing_) QDialog::reject();
}

}  // namespace varnok

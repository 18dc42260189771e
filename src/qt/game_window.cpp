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
    hubView_ = makeView(game_.hub().form());
    refresh();
    if (QWidget* first = hubView_->firstInTabOrder()) first->setFocus();
}

FormView* GameWindow::makeView(const Form& form) {
    auto* view = new FormView(form, this);
    view->setGeometry(0, 0, kClientWidth, kClientHeight);
    connect(view, &FormView::clicked, this, &GameWindow::onClicked);
    connect(view, &FormView::typed, this, &GameWindow::onTyped);
    connect(view, &FormView::selected, this, &GameWindow::onSelected);
    return view;
}

FormView* GameWindow::currentView() const {
    if (screenView_ != nullptr && !screenView_->isHidden()) return screenView_;
    return hubView_;
}

void GameWindow::refresh() {
    Screen* screen = game_.screens().visible();
    if (screen == nullptr) return;  // between hiding one screen and showing the next
    setWindowTitle(QString::fromStdString(screen->form().caption()));

    if (screen == &game_.hub()) {
        if (screenView_ != nullptr) {
            // Deleted later: the click that left the screen may still be on its stack.
            screenView_->hide();
            screenView_->deleteLater();
            screenView_ = nullptr;
        }
        syncKeepingFocus(hubView_, screen->form());
        if (hubView_->isHidden()) {
            hubView_->show();
            QWidget* focus = hubFocus_ ? hubFocus_.data() : hubView_->firstInTabOrder();
            if (focus != nullptr) focus->setFocus();
        }
        return;
    }

    const std::uint64_t visit = game_.screens().visitOf(*screen);
    if (screenView_ == nullptr || visit != screenVisit_) {
        if (screenView_ != nullptr) {
            screenView_->hide();
            screenView_->deleteLater();
        }
        if (!hubView_->isHidden()) {
            QWidget* focus = focusWidget();
            hubFocus_ = focus != nullptr && hubView_->isAncestorOf(focus) ? focus : nullptr;
            hubView_->hide();
        }
        screenView_ = makeView(screen->form());
        screenVisit_ = visit;
        screenView_->show();
        if (QWidget* first = screenView_->firstInTabOrder()) first->setFocus();
    }
    syncKeepingFocus(screenView_, screen->form());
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

// Only the view of the visible screen speaks for the player: a control of the same
// name on a view being left must not act on the screen now shown.
bool GameWindow::fromCurrentView() const { return sender() == currentView(); }

void GameWindow::onClicked(const QString& control) {
    if (!fromCurrentView()) return;
    game_.click(control.toStdString());
    refresh();
}

void GameWindow::onTyped(const QString& control, const QString& text) {
    if (!fromCurrentView()) return;
    game_.type(control.toStdString(), text.toStdString());
    refresh();
}

void GameWindow::onSelected(const QString& control) {
    if (!fromCurrentView()) return;
    game_.select(control.toStdString());
    refresh();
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

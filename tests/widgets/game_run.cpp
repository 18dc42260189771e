/*
 * Drives the real game window for the widget tests and collects the message boxes it opens. A
 * click or key press arms the catcher, sends the event and stays blocked while a box runs its own
 * event loop. The catcher's timer fires inside that loop, records the box and answers it, so the
 * call returns with its boxes already closed. The fixture builds a run for each test and tears it
 * down afterwards.
 */
#include "game_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace varnok::widget_tests {
namespace {

constexpr int kPollMs = 10;

}  // namespace

void ModalCatcher::arm() {
    armed_ = true;
    QTimer::singleShot(kPollMs, this, &ModalCatcher::poll);
}

std::vector<SeenBox> ModalCatcher::take() {
    std::vector<SeenBox> seen;
    // Swapping leaves the stored list empty, so the next click reports only its own boxes.
    seen.swap(seen_);
    return seen;
}

void ModalCatcher::poll() {
    // A box being answered may run a loop of its own (`whileOpen` waiting): another
    // poll then would answer it twice. The one answering it polls on.
    if (!armed_ || answering_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.hasIconPicture = !box->iconPixmap().isNull();
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* b : buttons) seen.buttons << b->text();
        // The size is tested first, so front() is not reached on an empty list.
        seen.onlyOk = buttons.size() == 1 && box->standardButton(buttons.front()) == QMessageBox::Ok;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) seen.textFont = label->font();
        if (QWidget* behind = box->parentWidget()) seen.windowTitleBehind = behind->window()->windowTitle();
        seen_.push_back(seen);
        if (whileOpen_) {
            answering_ = true;
            whileOpen_();
            answering_ = false;
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            // A box without OK must still be ended, or the click that opened it would never
            // return.
            box->done(0);
        }
    } else if (modal != nullptr) {
        ADD_FAILURE() << "an unexpected modal window is open: " << modal->metaObject()->className();
        modal->close();
    }
    // Polls again even when nothing was open, because one click may open several boxes in turn.
    // The chain stops when a poll finds the catcher disarmed.
    QTimer::singleShot(kPollMs, this, &ModalCatcher::poll);
}

GameRun::GameRun(const QString& storeFile) : store_(storeFile), windowed_(random_, store_) {
    window().show();
    if (!QTest::qWaitForWindowExposed(&window())) ADD_FAILURE() << "the game window was never exposed";
}

GameRun::~GameRun() {
    // Views of left screens are deleted later; let that happen while the game lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<SeenBox> GameRun::click(const char* name) {
    auto* button = widget<QPushButton>(name);
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << name << " on " << windowed_.window().windowTitle().toStdString();
        return {};
    }
    if (!button->isVisible() || !button->isEnabled()) {
        ADD_FAILURE() << "button " << name << " cannot be pressed";
        return {};
    }
    catcher_.arm();
    QTest::mouseClick(button, Qt::LeftButton);
    catcher_.disarm();
    return catcher_.take();
}

std::vector<SeenBox> GameRun::click(const char* name, std::function<void()> whileOpen) {
    catcher_.setWhileOpen(std::move(whileOpen));
    std::vector<SeenBox> seen = click(name);
    // The callback may hold references to the caller's locals, and left in place it would run
    // again for later boxes.
    catcher_.setWhileOpen({});
    return seen;
}

std::vector<SeenBox> GameRun::press(Qt::Key key) {
    QWidget* target = window().focusWidget();
    if (target == nullptr) {
        ADD_FAILURE() << "nothing has the focus on " << window().windowTitle().toStdString();
        return {};
    }
    catcher_.arm();
    QTest::keyClick(target, key);
    catcher_.disarm();
    return catcher_.take();
}

void GameRun::setField(SheetField field, const std::string& text) {
    sheet().setText(field, text);
    window().refresh();
}

void typeInto(QLineEdit* box, const QString& text) {
    for (const QChar ch : text) {
        // For example, "B" (0x42) goes through keyClick, while "Ё" (0x401) is sent as an event
        // carrying its text.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(box, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void clearBox(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

void WindowTest::SetUp() {
    // A failure here returns before a run exists; TearDown still follows, and its reset() accepts
    // the null pointer.
    ASSERT_TRUE(dir_.isValid());
    run_ = std::make_unique<GameRun>(storeFile());
}

void WindowTest::TearDown() {
    run_.reset();
    // Once "Выход" has called QCoreApplication::exit(), every event loop that starts
    // returns at once, a message box's too, until the application's own loop has run.
    // Run it once, so that the next test in this process can open boxes.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit timer is already queued, so this loop ends as soon as it fires.
    QApplication::exec();
}

void WindowTest::restart(const QString& file) {
    // The old run must go first: assignment alone would construct the new one while the old window
    // and store were still alive.
    run_.reset();
    run_ = std::make_unique<GameRun>(file);
}

}  // namespace varnok::widget_tests

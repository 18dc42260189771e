#include "qt/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace varnok::firstpaint {
namespace {

bool requested() { return qEnvironmentVariableIsSet("VARNOK_QUIT_AFTER_FIRST_PAINT"); }

[[noreturn]] void endNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

// The window's first paint event starts the painting of the whole frame; the frame is
// flushed to the screen before the event loop takes its next event, where the zero
// timer runs. The last filter installed sees the event first and posts its timer first.
class FirstFrameWatcher final : public QObject {
public:
    FirstFrameWatcher(QWidget& window, void (*action)(QWidget&)) : QObject(&window), window_(window), action_(action) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Timed by this watcher, a child of the window: nothing runs once the window is gone.
            QTimer::singleShot(0, this, [this] {
                action_(window_);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    void (*action_)(QWidget&);
    bool seen_ = false;
};

}  // namespace

void afterFirstFrame(QWidget& window, void (*action)(QWidget&)) {
    window.installEventFilter(new FirstFrameWatcher(window, action));
}

void quitAfterFirstPaint(QWidget& window) {
    if (requested()) afterFirstFrame(window, [](QWidget&) { endNow(); });
}

void quitOnceRunning() {
    if (requested()) QTimer::singleShot(0, [] { endNow(); });
}

}  // namespace varnok::firstpaint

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
// timer runs.
class Watcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { endNow(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& window) {
    if (requested()) window.installEventFilter(new Watcher(&window));
}

void quitOnceRunning() {
    if (requested()) QTimer::singleShot(0, [] { endNow(); });
}

}  // namespace varnok::firstpaint

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace varnok::bench {

// Counts the frames a window paints: each frame, whatever part of the window it
// redraws, starts with the paint event of the window itself, under its children.
class FrameCounter final : public QObject {
public:
    explicit FrameCounter(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~FrameCounter() override { window_.removeEventFilter(this); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    long long frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) ++frames;
        return false;
    }

private:
    QWidget& window_;
};

// What the event loop does after an event before it waits for the next: the posted
// events, among them the window's update request, which paints the frame once and
// flushes it; then the widgets let go during the event (a screen left), deleted later.
inline void finishEventLoopTurn() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace varnok::bench

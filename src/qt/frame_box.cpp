#include "qt/frame_box.h"

#include <QPainter>

namespace varnok {
namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

QRect FrameBox::captionRect() const {
    const QFontMetrics metrics(font());
    if (title().isEmpty()) return {kCaptionLeft, 0, 0, metrics.height()};
    const int width = metrics.horizontalAdvance(title()) + 2 * kCaptionPadding;
    return {kCaptionLeft, 0, width, metrics.height()};
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    const QRect border(0, lineTop, width() - 2, height() - lineTop - 2);

    // Etched: a shadow line with a light line beside it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);

    const QRect caption = captionRect();
    if (caption.width() > 0) {
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(caption.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         title());
    }
}

}  // namespace varnok

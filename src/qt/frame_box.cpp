#include "qt/frame_box.h"

#include <QPainter>
#include <algorithm>

namespace varnok {
namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

bool FrameBox::setCaption(const QString& caption) {
    const QFontMetrics metrics(font());
    // As far from the right border as it starts from the left one.
    const int room = std::max(0, width() - 2 * (kCaptionLeft + kCaptionPadding));
    const bool whole = metrics.horizontalAdvance(caption) <= room;
    // The title takes "&" as a mnemonic; the caption is drawn with it shown as typed.
    QString title = whole ? caption : metrics.elidedText(caption, Qt::ElideRight, room);
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (this->title() != title) setTitle(title);
    const QString tip = whole ? QString() : caption;
    if (toolTip() != tip) setToolTip(tip);
    return whole;
}

QRect FrameBox::captionRect() const {
    const QFontMetrics metrics(font());
    if (title().isEmpty()) return {kCaptionLeft, 0, 0, metrics.height()};
    const int width = metrics.size(Qt::TextShowMnemonic, title()).width() + 2 * kCaptionPadding;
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
        painter.drawText(caption.adjusted(kCaptionPadding, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, title());
    }
}

}  // namespace varnok

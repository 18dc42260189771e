/*
 * Keeps the look last set and paints it, fill beneath outline, when Qt next repaints.
 */
#include "qt/shape_widget.h"

#include <QPainter>

namespace varnok {

void ShapeWidget::setLook(bool border, std::optional<QColor> fill) {
    if (border == border_ && fill == fill_) return;
    border_ = border;
    fill_ = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_) painter.fillRect(rect(), *fill_);
    if (border_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1-pixel outline covers one pixel more than the size given: 9 for a width of 10.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace varnok

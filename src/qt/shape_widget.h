#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace varnok {

// A rectangle: its outline in the window's text colour when it has a border, its
// inside filled opaque when it has a fill, and see-through otherwise.
class ShapeWidget final : public QWidget {
public:
    using QWidget::QWidget;

    void setLook(bool border, std::optional<QColor> fill);
    bool hasBorder() const { return border_; }
    std::optional<QColor> fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool border_ = true;
    std::optional<QColor> fill_;
};

}  // namespace varnok

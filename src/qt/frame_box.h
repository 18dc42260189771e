#pragma once

#include <QGroupBox>

namespace varnok {

// A frame as the designs draw it: an etched border whose top line runs through the
// middle of the caption, so the controls placed inside keep their designed room below
// it. The style's own group box puts the caption above the border instead.
class FrameBox final : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // Shows `caption` as it stands, cut short with "…" where the frame is too narrow
    // for it, the whole of it then in the tooltip. Whether it shows whole.
    bool setCaption(const QString& caption);
    // Where the caption is drawn, in the frame's coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnok

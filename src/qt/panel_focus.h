#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace varnok {

// Remembers, for each panel (a frame that shows and hides), the control that had the
// focus when it opened, usually the button that opened it: when the panel closes with
// the focus inside, that is where the focus belongs, not the next control in the window.
class PanelFocus {
public:
    void watch(QWidget* panel);
    // Around every change of the panels' visibility.
    void before();
    void after();
    // The opener of the closed panel that holds `lost`, if it can take the focus.
    QWidget* openerOf(const QWidget* lost) const;

private:
    struct Panel {
        QPointer<QWidget> widget;
        QPointer<QWidget> opener;
        bool shown = false;
    };

    std::vector<Panel> panels_;
    QPointer<QWidget> focus_;  // as it was before the change
};

}  // namespace varnok

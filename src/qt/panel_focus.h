#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace varnok {

// Hiding the widget that has the focus sends the focus on to whatever comes next in
// the window, unseen. When a panel closes with the focus inside it, this gives the
// focus back to the control that had it when the panel opened, usually the button
// that opened it, and shows it there as keyboard focus.
class PanelFocus {
public:
    void watch(QWidget* panel);
    // Around every change of the panels' visibility.
    void before();
    void after();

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

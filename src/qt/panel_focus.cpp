#include "qt/panel_focus.h"

namespace varnok {

void PanelFocus::watch(QWidget* panel) { panels_.push_back({panel, nullptr, !panel->isHidden()}); }

void PanelFocus::before() {
    focus_ = panels_.empty() ? nullptr : panels_.front().widget->window()->focusWidget();
    for (Panel& p : panels_) p.shown = p.widget && !p.widget->isHidden();
}

void PanelFocus::after() {
    for (Panel& p : panels_) {
        if (!p.widget) continue;
        const bool shown = !p.widget->isHidden();
        if (shown && !p.shown) {
            p.opener = focus_;
        } else if (!shown && p.shown && focus_ && p.widget->isAncestorOf(focus_) && p.opener &&
                   p.opener->isVisible() && p.opener->isEnabled()) {
            // A keyboard reason, so that the style draws the focus where it lands.
            p.opener->setFocus(Qt::ShortcutFocusReason);
        }
    }
}

}  // namespace varnok

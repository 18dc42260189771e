/*
 * before() records the focus and which panels show, the caller changes visibility, and after()
 * gives each newly shown panel that focus as its opener.
 */
#include "qt/panel_focus.h"

namespace varnok {

void PanelFocus::watch(QWidget* panel) { panels_.push_back({panel, nullptr, !panel->isHidden()}); }

void PanelFocus::before() {
    focus_ = panels_.empty() ? nullptr : panels_.front().widget->window()->focusWidget();
    for (Panel& p : panels_) p.shown = p.widget && !p.widget->isHidden();
}

void PanelFocus::after() {
    for (Panel& p : panels_) {
        if (p.widget && !p.widget->isHidden() && !p.shown) p.opener = focus_;
    }
}

QWidget* PanelFocus::openerOf(const QWidget* lost) const {
    for (const Panel& p : panels_) {
        // A panel still open, or destroyed (its QPointer then null), is passed over.
        if (!p.widget || !p.widget->isHidden() || !p.widget->isAncestorOf(lost) || !p.opener) continue;
        if (p.opener->isVisible() && p.opener->isEnabled()) return p.opener;
    }
    return nullptr;
}

}  // namespace varnok

#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "form/form.h"
#include "qt/look_cache.h"
#include "qt/panel_focus.h"

namespace varnok {

// Draws one form with real widgets and reports what the player does to them. It
// keeps no game state: sync() brings the widgets up to date with the form, touching
// only the controls that changed since the last sync and those the player acted on.
class FormView final : public QWidget {
    Q_OBJECT

public:
    // `looks` makes the faces and palettes; it outlives the view's syncs.
    FormView(const Form& form, LookCache& looks, QWidget* parent);

    void sync(const Form& form);
    QWidget* widget(const std::string& control) const;
    // The first control of the keyboard order that can take the focus now.
    QWidget* firstInTabOrder() const;
    // The next one after the control, going round; nothing when none can.
    QWidget* nextInTabOrder(const std::string& control) const;
    // The control a widget of this view belongs to; empty when none.
    std::string controlOf(const QWidget* widget) const;
    // When `control` lay in a panel that has closed: the control that opened the panel.
    QWidget* openerOf(const std::string& control) const;

    // Design units: 15 twips make one logical pixel.
    static int pixels(double twips);

Q_SIGNALS:
    void clicked(const QString& control);
    void typed(const QString& control, const QString& text);
    void selected(const QString& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drawn {
        QWidget* widget = nullptr;
        QPalette basePalette;  // as the widget was made, before the design's colours
        ControlLook synced;    // the look the widget last showed
        bool current = false;  // false until synced, and once the player acts on it
        std::string text;      // the text last given to a multi-line box
        bool hasText = false;
        bool cut = false;  // a label showing its text cut short with "…"
    };

    QWidget* create(const Control& control, QWidget* parent);
    void syncOne(const Form& form, const Control& control, Drawn& drawn);
    void syncText(const Form& form, const Control& control, Drawn& drawn);
    void syncColours(const Control& control, Drawn& drawn);
    void syncOptionFocus(const Form& form);
    void syncAccessibleNames(const Form& form);
    // The player changed the widget: its next sync compares it with the form again.
    void actedOn(const QString& control);
    Drawn* drawn(const std::string& control);
    // Moves along an option's group with an arrow key, selecting as it goes.
    bool stepOption(const std::string& from, int step);

    LookCache& looks_;
    std::vector<Drawn> drawn_;  // in the form's order of controls
    std::map<std::string, std::size_t, std::less<>> indexOf_;
    std::vector<std::size_t> changed_;  // kept to spare an allocation per sync
    std::vector<std::string> tabOrder_;
    // Option buttons by group (the frame holding them), in design order.
    std::map<std::string, std::vector<std::string>> optionGroups_;
    std::map<std::string, std::string> groupOf_;
    bool syncing_ = false;
    PanelFocus panelFocus_;
};

}  // namespace varnok

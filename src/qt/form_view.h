#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "form/form.h"

namespace varnok {

// Draws one form with real widgets and reports what the player does to them. It
// keeps no game state: sync() brings every property of every widget up to date with
// the form.
class FormView final : public QWidget {
    Q_OBJECT

public:
    FormView(const Form& form, QWidget* parent);

    void sync(const Form& form);
    QWidget* widget(const std::string& control) const;
    // The first control of the keyboard order that can take the focus now.
    QWidget* firstInTabOrder() const;
    // The next one after the control, going round; nothing when none can.
    QWidget* nextInTabOrder(const std::string& control) const;
    // The control a widget of this view belongs to; empty when none.
    std::string controlOf(const QWidget* widget) const;

    // Design units: 15 twips make one logical pixel.
    static int pixels(double twips);

signals:
    void clicked(const QString& control);
    void typed(const QString& control, const QString& text);
    void selected(const QString& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drawn {
        QWidget* widget = nullptr;
        QPalette basePalette;  // as the widget was made, before the design's colours
        std::string text;      // the text last given to it
        bool hasText = false;
    };

    QWidget* create(const Control& control, QWidget* parent);
    void syncOne(const Control& control, Drawn& drawn);
    void syncText(const Control& control, Drawn& drawn);
    void syncColours(const Control& control, Drawn& drawn);
    void syncOptionFocus(const Form& form);
    // Moves along an option's group with an arrow key, selecting as it goes.
    bool stepOption(const std::string& from, int step);

    std::map<std::string, Drawn> drawn_;
    std::vector<std::string> tabOrder_;
    // Option buttons by group (the frame holding them), in design order.
    std::map<std::string, std::vector<std::string>> optionGroups_;
    std::map<std::string, std::string> groupOf_;
    bool syncing_ = false;
};

}  // namespace varnok

#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "form/form.h"

namespace varnok {

// Draws one form with real widgets and reports what the player does to them. It
// keeps no game state: sync() brings every widget up to date with the form.
class FormView final : public QWidget {
    Q_OBJECT

public:
    FormView(const Form& form, QWidget* parent);

    void sync(const Form& form);
    QWidget* widget(const std::string& control) const;
    // The first control of the keyboard order that can take the focus now.
    QWidget* firstInTabOrder() const;

    // Design units: 15 twips make one logical pixel.
    static int pixels(double twips);

signals:
    void clicked(const QString& control);
    void typed(const QString& control, const QString& text);
    void selected(const QString& control);

private:
    QWidget* create(const Control& control, QWidget* parent);
    void syncOne(const Control& control);

    std::map<std::string, QWidget*> widgets_;
    std::vector<std::string> tabOrder_;
};

}  // namespace varnok

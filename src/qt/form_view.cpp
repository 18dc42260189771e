#include "qt/form_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "qt/fonts.h"
#include "qt/frame_box.h"

namespace varnok {
namespace {

constexpr double kTwipsPerPixel = 15.0;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Buttons and frame captions would take "&" as a keyboard mnemonic.
QString literal(const std::string& text) { return qt(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

Qt::Alignment labelAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QColor colour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// An outlined or filled rectangle.
class ShapeWidget final : public QWidget {
public:
    using QWidget::QWidget;
    void setLook(bool filled, QColor fill) {
        filled_ = filled;
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool filled_ = false;
    QColor fill_;
};

}  // namespace

int FormView::pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

FormView::FormView(const Form& form, QWidget* parent) : QWidget(parent), tabOrder_(form.tabOrder()) {
    setFont(qtfonts::dialogFont());
    // Rows come in design order, frames before what they hold, so that later rows
    // lie on top.
    for (const Control& c : form.controls()) {
        QWidget* holder = c.container.empty() ? this : widgets_.at(c.container);
        widgets_[c.name] = create(c, holder);
    }
    QWidget* previous = nullptr;
    for (const std::string& name : tabOrder_) {
        QWidget* next = widget(name);
        if (next == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, next);
        previous = next;
    }
    sync(form);
}

QWidget* FormView::widget(const std::string& control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormView::firstInTabOrder() const {
    for (const std::string& name : tabOrder_) {
        QWidget* w = widget(name);
        if (w != nullptr && w->isVisibleTo(this) && w->isEnabledTo(this)) return w;
    }
    return nullptr;
}

QWidget* FormView::create(const Control& c, QWidget* parent) {
    const QString name = qt(c.name);
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(labelAlignment(c.alignment));
        // Labels show what lies beneath unless they have a colour of their own: the
        // style fills frames a shade darker than the window.
        if (c.background && !c.transparent) {
            label->setAutoFillBackground(true);
            QPalette p = label->palette();
            p.setColor(QPalette::Window, colour(*c.background));
            label->setPalette(p);
        }
        w = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        // The game has no default button: Enter never clicks one the player did not pick.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, name] { emit clicked(name); });
        w = button;
        break;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(parent);
        // The form decides which option is checked; the widget only reports the click.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, name] { emit selected(name); });
        w = option;
        break;
    }
    case ControlKind::TextBox: {
        if (c.multiLine) {
            auto* box = new QPlainTextEdit(parent);
            box->setReadOnly(c.readOnly);
            w = box;
        } else {
            auto* box = new QLineEdit(parent);
            if (c.maxLength > 0) box->setMaxLength(c.maxLength);
            box->setAlignment(c.alignment == Alignment::Centre ? Qt::AlignCenter : Qt::AlignLeft);
            connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) { emit typed(name, text); });
            w = box;
        }
        break;
    }
    case ControlKind::Frame: w = new FrameBox(parent); break;
    case ControlKind::Shape: w = new ShapeWidget(parent); break;
    }
    w->setObjectName(name);
    w->setFont(qtfonts::fontFor(c.font));
    if (c.kind == ControlKind::Label || c.kind == ControlKind::Frame || c.kind == ControlKind::Shape) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    return w;
}

void FormView::sync(const Form& form) {
    for (const Control& c : form.controls()) syncOne(c);
}

void FormView::syncOne(const Control& c) {
    QWidget* w = widget(c.name);
    if (w == nullptr) return;
    const QRect geometry(pixels(c.geometry.left), pixels(c.geometry.top), pixels(c.geometry.width),
                         pixels(c.geometry.height));
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (w->isHidden() == c.visible) w->setHidden(!c.visible);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);

    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != qt(c.text)) label->setText(qt(c.text));
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        if (button->text() != literal(c.text)) button->setText(literal(c.text));
        break;
    }
    case ControlKind::Option: {
        auto* option = static_cast<QRadioButton*>(w);
        if (option->text() != literal(c.text)) option->setText(literal(c.text));
        if (option->isChecked() != c.checked) option->setChecked(c.checked);
        break;
    }
    case ControlKind::TextBox:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // Only when it differs, so the cursor stays where the player typed.
            if (line->text() != qt(c.text)) line->setText(qt(c.text));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            if (box->toPlainText() != qt(c.text)) box->setPlainText(qt(c.text));
        }
        break;
    case ControlKind::Frame: {
        auto* group = static_cast<QGroupBox*>(w);
        if (group->title() != literal(c.text)) group->setTitle(literal(c.text));
        break;
    }
    case ControlKind::Shape:
        static_cast<ShapeWidget*>(w)->setLook(c.filled, c.background ? colour(*c.background) : QColor());
        break;
    }
}

}  // namespace varnok

#include "qt/form_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "form/label_room.h"
#include "qt/accessible_names.h"
#include "qt/fitted_text.h"
#include "qt/fonts.h"
#include "qt/frame_box.h"
#include "qt/narration_view.h"
#include "qt/shape_widget.h"
#include "qt/wrap_button.h"

namespace varnok {
namespace {

constexpr double kTwipsPerPixel = 15.0;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Buttons, options and frame captions would take "&" as a keyboard mnemonic.
QString literal(const std::string& text) { return qt(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

QColor colour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The palette role a control's background colour paints.
QPalette::ColorRole fillRole(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox: return QPalette::Base;
    case ControlKind::Button: return QPalette::Button;
    default: return QPalette::Window;
    }
}

// The palette role its text is drawn in.
QPalette::ColorRole textRole(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox: return QPalette::Text;
    case ControlKind::Button: return QPalette::ButtonText;
    default: return QPalette::WindowText;
    }
}

// The room a label's text has. A label of more than one line keeps its whole box: its
// neighbours stand beside one of its lines only.
QSize roomOf(const Form& form, const Control& label, int lineSpacing) {
    const Rect& box = label.geometry;
    if (FormView::pixels(box.height) >= 2 * lineSpacing)
        return {FormView::pixels(box.width), FormView::pixels(box.height)};
    return {FormView::pixels(labelTextRight(form, label) - box.left), FormView::pixels(box.height)};
}

}  // namespace

int FormView::pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

FormView::FormView(const Form& form, LookCache& looks, QWidget* parent)
    : QWidget(parent), looks_(looks), tabOrder_(form.tabOrder()) {
    setFont(qtfonts::dialogFont());
    // Rows come in design order, frames before what they hold, so that later rows
    // lie on top.
    drawn_.reserve(form.controls().size());
    for (const Control& c : form.controls()) {
        QWidget* holder = c.container.empty() ? this : drawn(c.container)->widget;
        QWidget* w = create(c, holder);
        indexOf_[c.name] = drawn_.size();
        drawn_.push_back({w, w->palette(), {}, false, {}, false});
        if (c.kind == ControlKind::Frame) panelFocus_.watch(w);
        if (c.kind == ControlKind::Option) {
            optionGroups_[c.container].push_back(c.name);
            groupOf_[c.name] = c.container;
        }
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

FormView::Drawn* FormView::drawn(const std::string& control) {
    auto it = indexOf_.find(control);
    return it == indexOf_.end() ? nullptr : &drawn_[it->second];
}

QWidget* FormView::widget(const std::string& control) const {
    auto it = indexOf_.find(control);
    return it == indexOf_.end() ? nullptr : drawn_[it->second].widget;
}

void FormView::actedOn(const QString& control) {
    const std::string name = control.toStdString();
    Drawn* acted = drawn(name);
    if (acted == nullptr) return;
    acted->current = false;
    // Picking an option clears the others of its frame in the widgets too.
    if (auto group = groupOf_.find(name); group != groupOf_.end()) {
        for (const std::string& option : optionGroups_.at(group->second)) drawn(option)->current = false;
    }
}

namespace {

bool canTakeFocus(const QWidget* w, const QWidget* view) {
    return w != nullptr && w->isVisibleTo(view) && w->isEnabledTo(view) && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

QWidget* FormView::firstInTabOrder() const {
    for (const std::string& name : tabOrder_) {
        if (QWidget* w = widget(name); canTakeFocus(w, this)) return w;
    }
    return nullptr;
}

QWidget* FormView::nextInTabOrder(const std::string& control) const {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    if (at == tabOrder_.end()) return firstInTabOrder();
    const auto from = static_cast<std::size_t>(at - tabOrder_.begin());
    for (std::size_t step = 1; step < tabOrder_.size(); ++step) {
        if (QWidget* w = widget(tabOrder_[(from + step) % tabOrder_.size()]); canTakeFocus(w, this)) return w;
    }
    return nullptr;
}

std::string FormView::controlOf(const QWidget* w) const {
    for (; w != nullptr && w != this; w = w->parentWidget()) {
        std::string name = w->objectName().toStdString();
        if (widget(name) == w) return name;
    }
    return {};
}

QWidget* FormView::openerOf(const std::string& control) const {
    const QWidget* w = widget(control);
    return w != nullptr ? panelFocus_.openerOf(w) : nullptr;
}

QWidget* FormView::create(const Control& c, QWidget* parent) {
    const QString name = qt(c.name);
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        w = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new WrapButton(parent);
        // The game has no default button: Enter never clicks one the player did not pick.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, name] { Q_EMIT clicked(name); });
        w = button;
        break;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(parent);
        // Exclusive within its frame, so a screen reader hears a radio button and a
        // toggle through it clears the frame's other option. The pick is reported
        // whatever made it: a click, or an assistive tool's press or toggle, which
        // checks the button without clicking it.
        connect(option, &QRadioButton::toggled, this, [this, name](bool checked) {
            if (syncing_) return;
            actedOn(name);
            if (checked) Q_EMIT selected(name);
        });
        option->installEventFilter(this);
        w = option;
        break;
    }
    case ControlKind::TextBox:
        if (c.multiLine) {
            // Every multi-line box of the designs is read-only: the narration.
            w = new NarrationView(parent);
        } else {
            auto* box = new QLineEdit(parent);
            // Every change the player makes, typed or set by an assistive tool.
            connect(box, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                if (syncing_) return;
                actedOn(name);
                Q_EMIT typed(name, text);
            });
            w = box;
        }
        break;
    case ControlKind::Frame: w = new FrameBox(parent); break;
    case ControlKind::Shape: w = new ShapeWidget(parent); break;
    }
    w->setObjectName(name);
    if (!takesFocus(c.kind)) w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void FormView::sync(const Form& form) {
    const std::vector<Control>& controls = form.controls();
    changed_.clear();
    for (std::size_t i = 0; i < controls.size() && i < drawn_.size(); ++i) {
        if (!drawn_[i].current || controls[i].look() != drawn_[i].synced) changed_.push_back(i);
    }
    if (changed_.empty()) return;

    syncing_ = true;
    panelFocus_.before();
    bool optionsChanged = false;
    bool namesChanged = false;
    for (const std::size_t i : changed_) {
        const Control& c = controls[i];
        Drawn& d = drawn_[i];
        // What the accessible names are made of: the texts, which controls show, and
        // where a label's text is cut short.
        if (!d.current || c.text != d.synced.text || c.visible != d.synced.visible || c.geometry != d.synced.geometry ||
            c.font != d.synced.font) {
            namesChanged = true;
        }
        if (c.kind == ControlKind::Option) optionsChanged = true;
        syncOne(form, c, d);
        d.synced = c.look();
        d.current = true;
    }
    if (optionsChanged) syncOptionFocus(form);
    panelFocus_.after();
    if (namesChanged) syncAccessibleNames(form);
    syncing_ = false;
}

void FormView::syncOne(const Form& form, const Control& c, Drawn& drawn) {
    QWidget* w = drawn.widget;
    const QRect geometry(pixels(c.geometry.left), pixels(c.geometry.top), pixels(c.geometry.width),
                         pixels(c.geometry.height));
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (w->isHidden() == c.visible) w->setHidden(!c.visible);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (const QFont& font = looks_.fontFor(c.font); w->font() != font) w->setFont(font);
    syncColours(c, drawn);

    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        const Qt::Alignment alignment = horizontal(c.alignment) | Qt::AlignTop;
        if (label->alignment() != alignment) label->setAlignment(alignment);
        break;
    }
    case ControlKind::Option: {
        auto* option = static_cast<QRadioButton*>(w);
        if (option->isChecked() != c.checked) {
            // An exclusive group keeps its checked button; the form may check none.
            if (!c.checked) option->setAutoExclusive(false);
            option->setChecked(c.checked);
            option->setAutoExclusive(true);
        }
        break;
    }
    case ControlKind::TextBox:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // The limit applies to typing; a longer text the form already holds (from
            // a save) is shown whole, and the form's own typing rule keeps its limit.
            const int held = static_cast<int>(qt(c.text).size());
            const int limit = c.maxLength > 0 ? std::max(c.maxLength, held) : 32767;
            if (line->maxLength() != limit) line->setMaxLength(limit);
            const Qt::Alignment alignment = horizontal(c.alignment) | Qt::AlignVCenter;
            if (line->alignment() != alignment) line->setAlignment(alignment);
            if (line->isReadOnly() != c.readOnly) line->setReadOnly(c.readOnly);
        }
        break;
    case ControlKind::Shape:
        static_cast<ShapeWidget*>(w)->setLook(
            c.border, c.background ? std::optional<QColor>(colour(*c.background)) : std::nullopt);
        break;
    case ControlKind::Button:
    case ControlKind::Frame: break;
    }
    syncText(form, c, drawn);
}

void FormView::syncText(const Form& form, const Control& c, Drawn& drawn) {
    QWidget* w = drawn.widget;
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        const QString whole = qt(c.text);
        const FittedText fitted =
            fitText(whole, label->font(), roomOf(form, c, QFontMetrics(label->font()).lineSpacing()));
        if (label->text() != fitted.shown) label->setText(fitted.shown);
        // Cut short, the whole text is in the tooltip and the accessible name.
        const QString tip = fitted.whole ? QString() : whole;
        if (label->toolTip() != tip) label->setToolTip(tip);
        drawn.cut = !fitted.whole;
        return;
    }
    case ControlKind::Button:
        if (auto* button = static_cast<QPushButton*>(w); button->text() != literal(c.text)) {
            button->setText(literal(c.text));
        }
        return;
    case ControlKind::Option:
        if (auto* option = static_cast<QRadioButton*>(w); option->text() != literal(c.text)) {
            option->setText(literal(c.text));
        }
        return;
    case ControlKind::Frame:
        // Cut short like a label's: a fighter's name as wide as it may be captions a panel.
        drawn.cut = !static_cast<FrameBox*>(w)->setCaption(qt(c.text));
        return;
    case ControlKind::TextBox:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // Only when it differs, so the cursor stays where the player typed.
            if (line->text() != qt(c.text)) line->setText(qt(c.text));
        } else if (auto* box = qobject_cast<NarrationView*>(w)) {
            // Compared with what it was last given, not with what the widget reports
            // back (it converts line ends), so an unchanged text keeps its scroll.
            if (!drawn.hasText || drawn.text != c.text) {
                box->setPlainText(qt(c.text));
                drawn.text = c.text;
                drawn.hasText = true;
            }
        }
        return;
    case ControlKind::Shape: return;
    }
}

void FormView::syncColours(const Control& c, Drawn& drawn) {
    QWidget* w = drawn.widget;
    // A label or frame without a colour of its own shows what lies beneath: the style
    // fills frames a shade darker than the window. Shapes paint their own fill.
    const bool fills = c.background.has_value() && c.kind != ControlKind::Shape;
    const QPalette& palette = looks_.paletteFor(drawn.basePalette, textRole(c.kind), c.foreground, fillRole(c.kind),
                                                fills ? c.background : std::nullopt);
    if (w->palette() != palette) w->setPalette(palette);
    const bool autoFill = fills && (c.kind == ControlKind::Label || c.kind == ControlKind::Frame);
    if (w->autoFillBackground() != autoFill) w->setAutoFillBackground(autoFill);
}

// What a screen reader announces, where the shown text alone does not say it.
void FormView::syncAccessibleNames(const Form& form) {
    const std::map<std::string, QString> names = accessibility::accessibleNames(form);
    const std::vector<Control>& controls = form.controls();
    for (std::size_t i = 0; i < controls.size() && i < drawn_.size(); ++i) {
        const auto named = names.find(controls[i].name);
        // Without a name of its own a control is announced by its text, which must be
        // the whole text where the label shows it cut short.
        const QString name = named != names.end() ? named->second : drawn_[i].cut ? qt(controls[i].text) : QString();
        if (QWidget* w = drawn_[i].widget; w->accessibleName() != name) w->setAccessibleName(name);
    }
}

// One Tab stop per group of options: the selected one, or the first when none is.
void FormView::syncOptionFocus(const Form& form) {
    for (const auto& [group, names] : optionGroups_) {
        const std::string* stop = &names.front();
        for (const std::string& name : names) {
            if (form.control(name).checked) {
                stop = &name;
                break;
            }
        }
        for (const std::string& name : names) {
            QWidget* w = widget(name);
            const Qt::FocusPolicy policy = &name == stop ? Qt::StrongFocus : Qt::ClickFocus;
            if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
        }
    }
}

bool FormView::stepOption(const std::string& from, int step) {
    const std::vector<std::string>& names = optionGroups_.at(groupOf_.at(from));
    const auto at = std::find(names.begin(), names.end(), from) - names.begin();
    const auto count = static_cast<std::ptrdiff_t>(names.size());
    // The next one that can be picked, wrapping round, as in any dialog.
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        const std::string& next = names[static_cast<std::size_t>(((at + step * i) % count + count) % count)];
        QWidget* w = widget(next);
        if (!w->isVisibleTo(this) || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        Q_EMIT selected(qt(next));
        return true;
    }
    return false;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::string name = watched->objectName().toStdString();
        if (groupOf_.count(name) != 0 && key->modifiers() == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: return stepOption(name, -1);
            case Qt::Key_Down:
            case Qt::Key_Right: return stepOption(name, 1);
            default: break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varnok

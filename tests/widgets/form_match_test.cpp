// Every control of every screen, as the window draws it, against what its form
// holds: the whole look, read back from the widgets (text, place, parent, visibility,
// enabled, checked, face, colours, alignment, the text box's limits, the shape's
// outline); and every button the player can see takes the click at its centre,
// whatever lies around it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <ostream>
#include <type_traits>

#include "form/look_fields.h"
#include "qt/narration_view.h"
#include "qt/shape_widget.h"
#include "screen_tour.h"
#include "text_checks.h"

namespace varnok {

// A look as a failure prints it: every field by its name.
void PrintTo(const ControlLook& look, std::ostream* out) {
    const char* comma = "";
    *out << std::boolalpha << '{';
    visitLook(look, [&](const char* key, auto value) {
        *out << comma << key << ':';
        comma = ", ";
        if constexpr (std::is_same_v<decltype(value), std::nullptr_t>) {
            *out << "null";
        } else if constexpr (std::is_same_v<decltype(value), std::string_view>) {
            *out << '"' << value << '"';
        } else {
            *out << value;
        }
    });
    *out << '}';
}

namespace widget_tests {
namespace {

Rgb rgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

float snapped(float twips) { return static_cast<float>(FormView::pixels(twips) * 15); }

// A face as drawn: its points those of its whole pixel size.
FontSpec drawnFace(Face face, int pixels, bool bold) { return {face, pixels * 72.0 / 96.0, bold}; }

Alignment alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return Alignment::Centre;
    if (alignment & Qt::AlignRight) return Alignment::Right;
    return Alignment::Left;
}

// The look a widget shows, read back from it alone.
ControlLook shownLook(const FormView& view, const QWidget* w) {
    ControlLook look;
    if (auto* box = qobject_cast<const NarrationView*>(w)) {
        // The narration's own view, which has no editing to switch off.
        look.text = box->toPlainText().toStdString();
        look.multiLine = true;
        look.readOnly = true;
    } else {
        look.text = shownText(w).toStdString();
    }
    look.visible = !w->isHidden();
    look.enabled = w->isEnabled();
    const QRect place = w->geometry();
    look.geometry = {static_cast<float>(place.left() * 15), static_cast<float>(place.top() * 15),
                     static_cast<float>(place.width() * 15), static_cast<float>(place.height() * 15)};
    if (auto* option = qobject_cast<const QRadioButton*>(w)) look.checked = option->isChecked();
    const QWidget* holder = w->parentWidget();
    look.container = holder == &view ? std::string() : holder->objectName().toStdString();
    const QFont font = w->font();
    look.font = drawnFace(font.family() == QLatin1String("Comic Relief") ? Face::ComicSans : Face::SansSerif,
                          font.pixelSize(), font.bold());
    look.foreground = rgb(w->palette().color(QPalette::Active, w->foregroundRole()));
    if (auto* shape = dynamic_cast<const ShapeWidget*>(w)) {
        look.border = shape->hasBorder();
        if (shape->fill()) look.background = rgb(*shape->fill());
    } else if (qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QGroupBox*>(w) != nullptr) {
        // See-through unless it fills its own background.
        if (w->autoFillBackground()) look.background = rgb(w->palette().color(QPalette::Active, w->backgroundRole()));
    } else {
        look.background = rgb(w->palette().color(QPalette::Active, w->backgroundRole()));
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) look.alignment = alignmentOf(label->alignment());
    if (auto* line = qobject_cast<const QLineEdit*>(w)) {
        look.alignment = alignmentOf(line->alignment());
        look.maxLength = line->maxLength() == 32767 ? 0 : line->maxLength();
        look.readOnly = line->isReadOnly();
    }
    return look;
}

// The look a control of the form must show: the design's, in whole pixels, with what
// it leaves to the toolkit resolved as the toolkit draws it.
ControlLook designedLook(const Control& c, const QWidget* w) {
    ControlLook look = c.look();
    const Rect& at = c.geometry;
    look.geometry = {snapped(at.left), snapped(at.top), snapped(at.width), snapped(at.height)};
    const FontSpec face = c.font.value_or(FontSpec{});
    look.font = drawnFace(face.face, static_cast<int>(std::lround(face.points * 96 / 72)), face.bold);
    const QPalette toolkit = QApplication::palette(w);
    if (!look.foreground) look.foreground = rgb(toolkit.color(QPalette::Active, w->foregroundRole()));
    if (!look.background &&
        (c.kind == ControlKind::Button || c.kind == ControlKind::Option || c.kind == ControlKind::TextBox)) {
        look.background = rgb(toolkit.color(QPalette::Active, w->backgroundRole()));
    }
    // A longer text already held (from a save) is shown whole: the limit is for typing.
    if (look.maxLength > 0) {
        look.maxLength = std::max(look.maxLength, static_cast<int>(QString::fromStdString(c.text).size()));
    }
    return look;
}

void expectDrawnAsHeld(const GameRun& run, const Form& form) {
    for (const Control& c : form.controls()) {
        SCOPED_TRACE(form.name() + "." + c.name);
        const QWidget* w = run.view().widget(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shownLook(run.view(), w), designedLook(c, w));
    }
}

// A button that lies on a frame it does not belong to must still be on top of it.
void expectButtonsTakeTheirClicks(const GameRun& run, const Form& form) {
    for (const Control& c : form.controls()) {
        if (c.kind != ControlKind::Button || !form.reachable(c.name)) continue;
        SCOPED_TRACE(form.name() + "." + c.name);
        QWidget* button = run.view().widget(c.name);
        const QPoint centre = button->mapTo(&run.view(), button->rect().center());
        QWidget* hit = run.view().childAt(centre);
        EXPECT_TRUE(hit == button || button->isAncestorOf(hit))
            << "the click lands on " << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
}

using WindowMatchesForm = WindowTest;

TEST_F(WindowMatchesForm, OnEveryScreenOfTheTour) {
    std::vector<std::string> stops;
    tourScreens(run(), [&](const char* stop) {
        stops.emplace_back(stop);
        const Form* form = run().game().visibleForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(run().window().windowTitle().toStdString(), form->caption());
        expectDrawnAsHeld(run(), *form);
        expectButtonsTakeTheirClicks(run(), *form);
    });
    EXPECT_EQ(stops.size(), 11u);
}

}  // namespace
}  // namespace widget_tests
}  // namespace varnok

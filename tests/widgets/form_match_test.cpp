// Every control of every screen, as the window draws it, against what its form
// holds: place, parent, visibility, text, face; and every button the player can see
// takes the click at its centre, whatever lies around it.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "qt/narration_view.h"
#include "screen_tour.h"
#include "text_checks.h"

namespace varnok::widget_tests {
namespace {

QString drawnText(const QWidget* w) {
    if (auto* box = qobject_cast<const NarrationView*>(w)) return box->toPlainText();
    return shownText(w);
}

// The face the designs name, as the game draws it.
struct Face {
    std::string family;
    int pixels;
    bool bold;
};
Face designedFace(const Control& c) {
    if (!c.font) return {"Varnok Sans", 11, false};
    return {c.font->face == varnok::Face::ComicSans ? "Comic Relief" : "Varnok Sans",
            static_cast<int>(std::lround(c.font->points * 96 / 72)), c.font->bold};
}

void expectDrawnAsHeld(const GameRun& run, const Form& form) {
    for (const Control& c : form.controls()) {
        SCOPED_TRACE(form.name() + "." + c.name);
        const QWidget* w = run.view().widget(c.name);
        ASSERT_NE(w, nullptr);
        const QRect place(FormView::pixels(c.geometry.left), FormView::pixels(c.geometry.top),
                          FormView::pixels(c.geometry.width), FormView::pixels(c.geometry.height));
        EXPECT_EQ(w->geometry(), place);
        const QWidget* holder = c.container.empty() ? &run.view() : run.view().widget(c.container);
        EXPECT_EQ(w->parentWidget(), holder);
        EXPECT_EQ(w->isHidden(), !c.visible);
        EXPECT_EQ(w->isEnabled(), c.enabled);
        if (c.kind != ControlKind::Shape) {
            EXPECT_EQ(drawnText(w).toStdString(), c.text);
        }
        if (auto* option = qobject_cast<const QRadioButton*>(w)) {
            EXPECT_EQ(option->isChecked(), c.checked);
        }
        const Face face = designedFace(c);
        EXPECT_EQ(w->font().family().toStdString(), face.family);
        EXPECT_EQ(w->font().pixelSize(), face.pixels);
        EXPECT_EQ(w->font().bold(), face.bold);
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
}  // namespace varnok::widget_tests

// The view follows every property of every kind of control when the form changes
// it, not only when the widget is made.

#include "qt/form_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "qt/frame_box.h"
#include "qt/narration_view.h"
#include "qt/shape_widget.h"

namespace varnok::widget_tests {
namespace {

// Builds a small form with each kind of control the tests need, then checks that a FormView
// carries its state into the widgets. Each test changes the form or a widget, calls sync and reads
// the widgets back. Nothing reaches the widgets from the form until sync runs, so every check of a
// changed property comes after one.
FormDesign everyKind() {
    // Geometry is in twips, 15 to a pixel, so 1500 by 255 is 100 by 17 pixels. Both options sit in
    // Frame1, which makes them one group where selecting one clears the other.
    return {"Probe",
            "Проба",
            {
                label("Label1", "метка", {0, 0, 1500, 255}),
                button("Command1", "кнопка", {0, 300, 1500, 375}),
                frame("Frame1", "рамка", {1800, 0, 3000, 1500}),
                option("Option1", "первый", {120, 240, 1500, 255}).in("Frame1"),
                option("Option2", "второй", {120, 600, 1500, 255}).in("Frame1"),
                textBox("Text1", "", {0, 900, 1500, 285}),
                textBox("Text2", "", {0, 1500, 1500, 600}).readOnlyLines(),
                shape("Shape1", {0, 2400, 1500, 300}),
            },
            {}};
}

class FormViewTest : public ::testing::Test {
protected:
    template <class W>
    W* widget(const char* name) {
        // Gives null when the widget is not a W, so asking for the wrong type crashes the test at
        // its first use.
        return qobject_cast<W*>(view.widget(name));
    }
    void sync() { view.sync(form); }

    Form form{everyKind()};
    QWidget window;
    LookCache looks;
    // Declared last because it is built from the three members above: it is created after them and
    // destroyed before them, so it never outlives the form or its window.
    FormView view{form, looks, &window};
};

TEST_F(FormViewTest, FollowsEveryPropertyOnEverySync) {
    Control& text1 = form.control("Text1");
    text1.text = "набрано";
    text1.maxLength = 12;
    text1.alignment = Alignment::Centre;
    text1.readOnly = true;
    Control& label1 = form.control("Label1");
    label1.text = "новая";
    label1.alignment = Alignment::Right;
    label1.foreground = Rgb{255, 0, 0};
    label1.background = Rgb{0, 255, 0};
    label1.font = comicSans(11.25, true);
    // In pixels: 15 / 15 = 1, 30 / 15 = 2, 750 / 15 = 50 and 255 / 15 = 17, the rectangle checked
    // below.
    label1.geometry = {15, 30, 750, 255};
    form.control("Command1").enabled = false;
    form.control("Frame1").text = "другая";
    form.control("Option2").visible = false;
    form.select("Option1");
    Control& shape1 = form.control("Shape1");
    shape1.background = Rgb{0, 0, 255};
    shape1.border = false;
    // Not a whole number of pixels: 45.5 / 15 is about 3.03, which must come out as 3.
    shape1.geometry.width = 45.5f;
    sync();

    // This pointer, like line and shape below, is used again after later syncs, so sync must
    // update the widgets it has and not replace them.
    auto* label = widget<QLabel>("Label1");
    EXPECT_EQ(label->text().toStdString(), "новая");
    // The mask leaves out the vertical flags, which the form's alignment says nothing about.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->font().family().toStdString(), "Comic Relief");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->geometry(), QRect(1, 2, 50, 17));
    EXPECT_FALSE(widget<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(widget<FrameBox>("Frame1")->title().toStdString(), "другая");
    EXPECT_TRUE(widget<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("Option2")->isHidden());
    auto* line = widget<QLineEdit>("Text1");
    EXPECT_EQ(line->text().toStdString(), "набрано");
    EXPECT_EQ(line->maxLength(), 12);
    EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(line->isReadOnly());
    auto* shape = static_cast<ShapeWidget*>(view.widget("Shape1"));
    EXPECT_EQ(shape->fill(), QColor(0, 0, 255));
    EXPECT_FALSE(shape->hasBorder());
    EXPECT_EQ(shape->width(), 3);

    // A held text longer than the typing limit, as a save can bring, is shown whole.
    text1.maxLength = 3;
    // The text has seven letters against a limit of 3. QLineEdit cuts its text to its own
    // maxLength, so passing the 3 straight on would lose four of them.
    sync();
    EXPECT_EQ(line->text().toStdString(), "набрано");

    // And back again: a property the form drops is dropped from the widget.
    label1.foreground.reset();
    label1.background.reset();
    label1.font.reset();
    shape1.background.reset();
    shape1.border = true;
    form.control("Option2").visible = true;
    form.select("Option2");
    sync();
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->font().family().toStdString(), "Varnok Sans");
    // The default colour comes from the palette, so the test only asks that the red is gone.
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(shape->fill().has_value());
    EXPECT_TRUE(shape->hasBorder());
    EXPECT_FALSE(widget<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("Option2")->isChecked());
    // One Tab stop for the group: the selected option.
    EXPECT_FALSE(widget<QRadioButton>("Option1")->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(widget<QRadioButton>("Option2")->focusPolicy() & Qt::TabFocus);
}

TEST_F(FormViewTest, AnUnchangedStoryKeepsItsScrollWhateverItsLineEnds) {
    Control& story = form.control("Text2");
    story.text.clear();
    // QPlainTextEdit and QTextEdit give their text back with bare "\n", so comparing that with
    // these "\r\n" lines would find a change on every sync. Thirty lines also far exceed the box,
    // 600 twips or 40 pixels high, so there is something to scroll.
    for (int i = 0; i < 30; ++i) story.text += "строка " + std::to_string(i) + "\r\n";
    window.resize(400, 300);
    window.show();
    sync();
    auto* box = widget<NarrationView>("Text2");
    // The scroll range is known only once the shown box has laid out its text, so pending events
    // run before it is read.
    QCoreApplication::processEvents();
    ASSERT_NE(box->verticalScrollBar(), nullptr);
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const int scrolled = box->verticalScrollBar()->value();
    sync();
    EXPECT_EQ(box->verticalScrollBar()->value(), scrolled);

    // A real change must still get through, so keeping the scroll cannot mean ignoring the text.
    story.text = "иначе";
    sync();
    EXPECT_EQ(box->toPlainText().toStdString(), "иначе");
}

// A sync touches only what changed, so what the player does to a widget must count
// as a change: when the game refuses it (nothing in the form moves), the widget shows
// the form again.
TEST_F(FormViewTest, AChangeThePlayerMadeThatTheFormRefusedIsUndoneByTheNextSync) {
    form.control("Option2").visible = true;
    form.control("Text1").text = "было";
    form.select("Option1");
    // Brings widgets and form into agreement before the signals are connected, so the counter sees
    // only the two changes made below.
    sync();
    auto* line = widget<QLineEdit>("Text1");
    auto* first = widget<QRadioButton>("Option1");
    auto* second = widget<QRadioButton>("Option2");
    int reported = 0;
    QObject::connect(&view, &FormView::typed, [&] { ++reported; });
    QObject::connect(&view, &FormView::selected, [&] { ++reported; });

    // QLineEdit emits textChanged but not textEdited for setText, so a view listening only for
    // typed edits would miss this.
    line->setText(QStringLiteral("стало"));
    second->toggle();  // as an assistive tool toggles it
    // One report for the text and one for the option: the first option being switched off by its
    // group must not count as another selection. The handlers only count, so the form still holds
    // the old values, as when the game refuses a change.
    ASSERT_EQ(reported, 2);
    ASSERT_TRUE(second->isChecked());
    ASSERT_FALSE(first->isChecked());
    sync();
    EXPECT_EQ(line->text().toStdString(), "было");
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
}

}  // namespace
}  // namespace varnok::widget_tests

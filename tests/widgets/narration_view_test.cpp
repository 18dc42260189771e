// The narration box against the widget it stands in for, a read-only QPlainTextEdit
// set up as the window set it up: the same pixels for every text that fits, with the
// focus and without, at each scale the tests run at; the same
// reading for a screen reader (role, states, text, line by line), and a text too long
// for the box scrolls with its margin kept.

#include "qt/narration_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "qt/fonts.h"

namespace varnok::widget_tests {
namespace {

const QSize kBox(265, 57);  // the fight's narration boxes

struct Pair {
    Pair() {
        window.resize(400, 200);
        for (QWidget* w : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&narration)}) {
            w->setFont(qtfonts::dialogFont());
            w->resize(kBox);
            w->setAccessibleName(QStringLiteral("Ваши удары"));
        }
        plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setReadOnly(true);
        plain.setTextInteractionFlags(plain.textInteractionFlags() | Qt::TextSelectableByKeyboard);
        narration.move(0, 100);
        window.show();
    }
    // As the window shows it: laid out once the event loop has run.
    void show(const QString& text) {
        plain.setPlainText(text);
        narration.setPlainText(text);
        QCoreApplication::processEvents();
        if (QWidget* focused = window.focusWidget()) focused->clearFocus();
    }

    QWidget window;
    QPlainTextEdit plain{&window};
    NarrationView narration{&window};
};

const QString kTexts[] = {
    QString(),
    QStringLiteral("Вы промахнулись."),
    QStringLiteral("Быстро двигая руками Fighter вонзил свои копыта в живот противника."),
    QStringLiteral("Первая строка\nи вторая, после конца строки"),
};

TEST(NarrationView, DrawsEveryTextThatFitsAsTheTextBoxDid) {
    Pair pair;
    for (const QString& text : kTexts) {
        pair.show(text);
        const QImage plain = pair.plain.grab().toImage();
        const QImage narration = pair.narration.grab().toImage();
        EXPECT_EQ(plain, narration) << '"' << text.toStdString() << '"';
        // With the focus, the caret at the start of the text.
        pair.plain.setFocus();
        const QImage plainFocused = pair.plain.grab().toImage();
        pair.narration.setFocus();
        EXPECT_EQ(plainFocused, pair.narration.grab().toImage()) << '"' << text.toStdString() << "\" focused";
        EXPECT_NE(narration, pair.narration.grab().toImage()) << "the focus does not show";
        pair.narration.clearFocus();
    }
}

TEST(NarrationView, ReadsToAScreenReaderAsTheTextBoxDid) {
    Pair pair;
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        pair.show(text);
        QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(&pair.plain);
        QAccessibleInterface* narration = QAccessible::queryAccessibleInterface(&pair.narration);
        ASSERT_NE(narration, nullptr);
        EXPECT_EQ(narration->role(), plain->role());
        EXPECT_EQ(narration->text(QAccessible::Name), QStringLiteral("Ваши удары"));
        EXPECT_EQ(narration->text(QAccessible::Value), plain->text(QAccessible::Value));
        EXPECT_TRUE(narration->state().readOnly);
        EXPECT_TRUE(narration->state().multiLine);
        EXPECT_FALSE(narration->state().editable);
        QAccessibleTextInterface* heard = narration->textInterface();
        QAccessibleTextInterface* wanted = plain->textInterface();
        ASSERT_NE(heard, nullptr);
        ASSERT_EQ(heard->characterCount(), wanted->characterCount());
        EXPECT_EQ(heard->text(0, heard->characterCount()), wanted->text(0, wanted->characterCount()));
        // Line by line, as the box shows the lines, and character by character, from
        // every place in the text.
        for (int at = 0; at < heard->characterCount(); ++at) {
            for (const auto boundary : {QAccessible::LineBoundary, QAccessible::CharBoundary}) {
                int heardStart = 0;
                int heardEnd = 0;
                int wantedStart = 0;
                int wantedEnd = 0;
                EXPECT_EQ(heard->textAtOffset(at, boundary, &heardStart, &heardEnd),
                          wanted->textAtOffset(at, boundary, &wantedStart, &wantedEnd))
                    << "at " << at << ", boundary " << boundary;
                EXPECT_EQ(heardStart, wantedStart);
                EXPECT_EQ(heardEnd, wantedEnd);
            }
        }
    }
}

TEST(NarrationView, ATextTooLongForTheBoxScrollsAndKeepsItsMargin) {
    Pair pair;
    QString text;
    for (int i = 0; i < 8; ++i) text += QStringLiteral("Строка %1 рассказа о схватке.\n").arg(i);
    pair.narration.setPlainText(text);
    QScrollBar* bar = pair.narration.verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());
    bar->setValue(bar->maximum());
    // At the end, the last line stands clear of the bottom border by the box's margin.
    const QRect last = pair.narration.characterRect(static_cast<int>(text.size()) - 2);
    EXPECT_LE(last.bottom() + 4, pair.narration.contentsRect().bottom() + 1);
    // A text that fits again drops the scroll bar, and wraps at the whole width.
    pair.narration.setPlainText(kTexts[2]);
    EXPECT_TRUE(bar->isHidden());
    pair.plain.setPlainText(kTexts[2]);
    EXPECT_EQ(pair.plain.grab().toImage(), pair.narration.grab().toImage());
}

}  // namespace
}  // namespace varnok::widget_tests

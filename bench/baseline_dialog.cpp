// The plainest Qt Widgets dialog of the game's size: 20 labels and 20 buttons laid out
// by hand, default style and face. What the game's start-up is compared against.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "qt/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(454, 382);
    dialog.setWindowTitle(QStringLiteral("Меню"));
    constexpr int kRows = 10;
    for (int i = 0; i < kRows * 2; ++i) {
        const int column = i / kRows;
        const int top = 8 + (i % kRows) * 37;
        auto* label = new QLabel(QStringLiteral("Надпись %1:").arg(i + 1), &dialog);
        label->setGeometry(8 + column * 224, top, 100, 25);
        auto* button = new QPushButton(QStringLiteral("Кнопка %1").arg(i + 1), &dialog);
        button->setGeometry(112 + column * 224, top, 104, 25);
    }
    varnok::firstpaint::quitAfterFirstPaint(dialog);
    dialog.show();
    return QApplication::exec();
}

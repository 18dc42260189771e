// A Qt Widgets application that shows one empty widget of the game's size: what the
// game's start-up target is set against ("QApplication with one QWidget").

#include <QApplication>
#include <QWidget>

#include "qt/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(454, 382);
    window.setWindowTitle(QStringLiteral("Меню"));
    varnok::firstpaint::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}

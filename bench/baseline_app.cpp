// A Qt Widgets application that shows nothing: the floor under every start-up.

#include <QApplication>

#include "qt/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    varnok::firstpaint::quitOnceRunning();
    return QApplication::exec();
}

// Varnok: the game in its window.

#include <malloc.h>

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>

#include "form/clock_random_source.h"
#include "form/version.h"
#include "qt/first_paint.h"
#include "qt/fonts.h"
#include "qt/windowed_game.h"
#include "store/ini_file_store.h"

namespace {

int play() {
    varnok::ClockRandomSource random;
    varnok::IniFileStore store;
    varnok::WindowedGame windowed(random, store);
    varnok::GameWindow& window = windowed.window();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
    varnok::firstpaint::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // One malloc arena for every thread: the game's other threads (Qt's own) do little,
    // and an arena of their own each costs about a quarter of a MiB.
    mallopt(M_ARENA_MAX, 1);
    varnok::qtfonts::loadFontconfig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(varnok::build::kVersion.data(), static_cast<qsizetype>(varnok::build::kVersion.size())));
    // The desktop groups the window with its entry and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(
        varnok::build::kApplicationId.data(), static_cast<qsizetype>(varnok::build::kApplicationId.size())));
    // One look on every desktop: the designs are measured against it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A face that cannot be loaded leaves its texts to the nearest face the system has.
    varnok::qtfonts::registerFaces(varnok::qtfonts::facesFolder());
    QApplication::setFont(varnok::qtfonts::dialogFont());
    try {
        return play();
    } catch (const varnok::DesignError& fault) {
        // A faulty screen is found before the window opens; nothing was shown or saved.
        std::fprintf(stderr, "varnok: %s\n", fault.what());
        return 1;
    }
}

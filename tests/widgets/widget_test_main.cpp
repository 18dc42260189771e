// The widget tests run inside the application the game sets up: the same style, the
// same faces and the same default font, since every fit is measured in them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

#include "qt/fonts.h"
#include "scale.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time, where there is no display to open.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // A home of this run's own, so that nothing reaches the real user's settings and
    // runs side by side share nothing; and no display unless a run asks for one.
    const QTemporaryDir home(QStringLiteral(VARNOK_WIDGET_TEST_HOME "/run-XXXXXX"));
    if (!home.isValid()) {
        std::fputs("no home for the run could be made in " VARNOK_WIDGET_TEST_HOME "\n", stderr);
        return 1;
    }
    for (const auto& [variable, folder] : {std::pair{"HOME", ""},
                                           {"XDG_CONFIG_HOME", "/.config"},
                                           {"XDG_CACHE_HOME", "/.cache"},
                                           {"XDG_DATA_HOME", "/.local/share"}}) {
        qputenv(variable, (home.path() + QLatin1String(folder)).toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    varnok::widget_tests::takeScaleArguments(argc, argv);
    // As the game starts fontconfig, so that every test draws with what it loads.
    varnok::qtfonts::loadFontconfig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!varnok::qtfonts::registerFaces(QStringLiteral(VARNOK_BUILT_FACES))) {
        std::fputs("the faces in " VARNOK_BUILT_FACES " could not be registered\n", stderr);
        return 1;
    }
    QApplication::setFont(varnok::qtfonts::dialogFont());
    return RUN_ALL_TESTS();
}

// The widget tests run inside the application the game sets up: the same style, the
// same embedded faces and the same default font, since every fit is measured in them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "qt/fonts.h"
#include "scale.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time, where there is no display to open.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // A home of the tests' own, so that nothing reaches the real user's settings, and
    // no display unless a run asks for one.
    qputenv("HOME", VARNOK_WIDGET_TEST_HOME);
    qputenv("XDG_CONFIG_HOME", VARNOK_WIDGET_TEST_HOME "/.config");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    varnok::widget_tests::takeScaleArguments(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!varnok::qtfonts::registerEmbeddedFaces()) {
        std::fputs("the embedded faces could not be registered\n", stderr);
        return 1;
    }
    QApplication::setFont(varnok::qtfonts::dialogFont());
    return RUN_ALL_TESTS();
}

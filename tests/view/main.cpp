#include <gtest/gtest.h>
#include <QGuiApplication>

#include <optional>

#include "GlWindow.h"

// The tests draw into a real window, so they need the application object;
// listing them, as the build does, must work without a display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<QGuiApplication> application;
    if (!GTEST_FLAG_GET(list_tests)) application.emplace(argc, argv);
    const int result = RUN_ALL_TESTS();
    kuvaro::test::GlWindow::close();
    return result;
}

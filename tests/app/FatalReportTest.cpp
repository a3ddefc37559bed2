// An error that ends the program, on a platform that shows no windows: the
// line goes to stderr and no box waits for a click that can never come.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/startup/ModalBoxes.h"

namespace kuvaro {
namespace {

TEST(FatalReportTest, OnAPlatformThatShowsNothingOnlyStderrTellsIt) {
    std::ostringstream errors;
    std::streambuf* const previous = std::cerr.rdbuf(errors.rdbuf());
    // A box would wait for ever; this ends the test instead.
    QTimer::singleShot(10000, [] {
        ADD_FAILURE() << "a box is waiting that no one can see";
        std::_Exit(1);
    });

    reportFatalError("No OpenGL context can be made for the main window");

    std::cerr.rdbuf(previous);
    EXPECT_EQ(errors.str(), "No OpenGL context can be made for the main window.\n");
}

}  // namespace
}  // namespace kuvaro

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

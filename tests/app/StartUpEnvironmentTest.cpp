// The program started where its windows cannot be seen: no display, a display
// that cannot be reached, or a platform that shows nothing. It says so in one
// line on stderr and ends with status 1, at once: no abort, no hang on a box
// that no one can see.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>

namespace kuvaro {
namespace {

struct EnvironmentCase {
    const char* label;
    QStringList set;    // NAME=value
    QStringList unset;  // names
    const char* says;   // part of the line on stderr
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.label;
}

const QStringList kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

class StartUpEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(StartUpEnvironmentTest, SaysWhyInOneLineAndEndsWithStatusOne) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : GetParam().unset)
        environment.remove(name);
    for (const QString& assignment : GetParam().set)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KUVARO_PROGRAM), {});

    ASSERT_TRUE(game.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the program crashed or aborted";
    EXPECT_EQ(game.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith('\n')) << errors.toStdString();
    EXPECT_TRUE(errors.contains(GetParam().says)) << errors.toStdString();
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StartUpEnvironmentTest,
    ::testing::Values(EnvironmentCase{"NoDisplay", {}, kDisplayVariables, "no display is set"},
                      // A display number that no X server on this machine answers.
                      EnvironmentCase{"UnreachableDisplay",
                                      {"DISPLAY=:4093"},
                                      {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                      "the display cannot be reached (DISPLAY=:4093)"},
                      EnvironmentCase{
                          "UnreachableWaylandDisplay",
                          {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=kuvaro-no-such-display"},
                          {"DISPLAY"},
                          "the display cannot be reached"},
                      EnvironmentCase{"OffscreenPlatform",
                                      {"QT_QPA_PLATFORM=offscreen"},
                                      {},
                                      "the platform \"offscreen\" shows no windows"},
                      EnvironmentCase{"MinimalPlatform",
                                      {"QT_QPA_PLATFORM=minimal"},
                                      {},
                                      "the platform \"minimal\" shows no windows"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro

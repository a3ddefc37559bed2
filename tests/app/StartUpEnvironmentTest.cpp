// The program started where its windows cannot be seen: no display, a display
// or compositor that cannot be reached, a platform plugin that does not
// exist, a platform that shows nothing or has no OpenGL. It says so in one
// line on stderr, naming the platform and what it lacks, and ends with status
// 1, at once: no abort, no hang on a box that no one can see. An option the
// game does not take is refused with status 2 before any display is needed.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>

namespace kuvaro {
namespace {

struct EnvironmentCase {
    const char* label;
    QStringList arguments;
    QStringList set;    // NAME=value; "%port" stands for a free TCP port
    QStringList unset;  // names
    int exitStatus;
    int linesOnStderr;
    const char* says;  // part of what is said on stderr
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.label;
}

// Every variable that chooses the platform or the display.
const QStringList kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                    "XDG_SESSION_TYPE"};

// A TCP port on the loopback that no one listens on just now, so that a VNC
// server started by one run never meets another's.
int FreePort() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(listener);
    return port;
}

QProcessEnvironment EnvironmentFor(const EnvironmentCase& c) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : c.unset)
        environment.remove(name);
    for (QString assignment : c.set) {
        assignment.replace(QLatin1String("%port"), QString::number(FreePort()));
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    }
    return environment;
}

class StartUpEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(StartUpEnvironmentTest, SaysWhyAndEndsAtOnce) {
    const EnvironmentCase& c = GetParam();
    QProcess game;
    game.setProcessEnvironment(EnvironmentFor(c));
    game.start(QStringLiteral(KUVARO_PROGRAM), c.arguments);

    ASSERT_TRUE(game.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the program crashed or aborted";
    EXPECT_EQ(game.exitCode(), c.exitStatus);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(errors.count('\n'), c.linesOnStderr) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith('\n')) << errors.toStdString();
    EXPECT_TRUE(errors.contains(c.says)) << errors.toStdString();
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
}

// A runtime folder that does not exist holds no compositor's socket.
const QString kNoRuntimeFolder = QStringLiteral("XDG_RUNTIME_DIR=/nonexistent/kuvaro-runtime");

INSTANTIATE_TEST_SUITE_P(
    Displays, StartUpEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"NoDisplay",
                        {},
                        {},
                        kDisplayVariables,
                        1,
                        1,
                        "cannot show the game: platform \"xcb\": no X display is set (DISPLAY "
                        "is empty)"},
        // A display number that no X server on this machine answers.
        EnvironmentCase{"UnreachableDisplay",
                        {},
                        {"DISPLAY=:4093"},
                        kDisplayVariables,
                        1,
                        1,
                        "platform \"xcb\": X display :4093 cannot be reached (from DISPLAY)"},
        EnvironmentCase{"UnreachableDisplayOption",
                        {"-display", ":4093"},
                        {"DISPLAY=:4094"},
                        kDisplayVariables,
                        1,
                        1,
                        "platform \"xcb\": X display :4093 cannot be reached (from -display)"},
        EnvironmentCase{"UnreachableWaylandDisplay",
                        {},
                        {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=kuvaro-no-such-display"},
                        {"DISPLAY"},
                        1,
                        1,
                        "platform \"wayland\": no compositor at "
                        "WAYLAND_DISPLAY=kuvaro-no-such-display"},
        EnvironmentCase{"WaylandOptionWithoutCompositor",
                        {"-platform", "wayland"},
                        {kNoRuntimeFolder},
                        kDisplayVariables,
                        1,
                        1,
                        "platform \"wayland\": no compositor at WAYLAND_DISPLAY=wayland-0"},
        EnvironmentCase{"NoSuchPlugin",
                        {"-platform", "nosuchplugin"},
                        {},
                        kDisplayVariables,
                        1,
                        1,
                        "platform \"nosuchplugin\": no such plugin (Qt has: "},
        EnvironmentCase{"OffscreenPlatform",
                        {},
                        {"QT_QPA_PLATFORM=offscreen"},
                        {},
                        1,
                        1,
                        "the platform \"offscreen\" shows no windows"},
        EnvironmentCase{"MinimalPlatform",
                        {},
                        {"QT_QPA_PLATFORM=minimal"},
                        {},
                        1,
                        1,
                        "the platform \"minimal\" shows no windows"},
        // Windows, seen through a VNC viewer, but no OpenGL to draw them with.
        EnvironmentCase{"PlatformWithoutOpenGL",
                        {},
                        {"QT_QPA_PLATFORM=vnc:port=%port", kNoRuntimeFolder},
                        kDisplayVariables,
                        1,
                        1,
                        "platform \"vnc\": no OpenGL on that platform"},
        EnvironmentCase{"UnknownOptionWithoutDisplay",
                        {"-platform", "xcb", "--bogus"},
                        {},
                        kDisplayVariables,
                        2,
                        2,
                        "kuvaro: Unknown option 'bogus'.\nTry 'kuvaro --help'"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro

// The words for a start that no platform could make: the platforms asked for,
// from the command line or the environment, each with what it lacks.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <ostream>

#include "app/startup/PlatformFailure.h"

namespace kuvaro {
namespace {

// The order counts: the "Qt has:" texts expected below list the names exactly as they stand here.
// Membership counts too: "vnc" is listed and so gets "it could not start", while "nosuchplugin" is
// not and gets "no such plugin".
const QStringList kQtPlugins{"wayland-egl", "minimal", "offscreen", "xcb", "vnc", "wayland"};

struct FailureCase {
    const char* what;
    // The program's own name comes first, as in argv.
    QStringList arguments;
    QStringList environment;  // NAME=value; nothing else is set
    // Compared as a whole, so any change to the wording, down to a bracket, has to be made here as
    // well.
    const char* reason;
};

// GoogleTest finds this by the argument's namespace and prints the case's name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

// The cases run under the suite name Starts/PlatformFailureTest, which leaves the bare name free
// for the plain tests at the end, as they use no fixture.
class PlatformFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailureTest, NamesEachPlatformAskedForAndWhatItLacks) {
    // Starts out empty rather than as a copy of the process's environment, so the DISPLAY of the
    // machine running the tests cannot change a result.
    QProcessEnvironment environment;
    // Splits at the first '=' only: the name is what stands before it, and the value is all the
    // rest, even if it holds another '='.
    for (const QString& assignment : GetParam().environment)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    EXPECT_EQ(WhyNoPlatformStarted(GetParam().arguments, environment, kQtPlugins),
              GetParam().reason);
}

// Together the cases fix the order of choice: -platform, then QT_QPA_PLATFORM, then the session
// type, then xcb. A list is split at ';' and each entry gets its own reason, so "wayland;xcb"
// gives two reasons joined by "; ". A plain Wayland socket name is looked for in XDG_RUNTIME_DIR,
// so a missing folder is reported; a full path such as /tmp/socket does without it.
INSTANTIATE_TEST_SUITE_P(
    Starts, PlatformFailureTest,
    ::testing::Values(
        FailureCase{"NothingSet",
                    {"kuvaro"},
                    {},
                    "platform \"xcb\": no X display is set (DISPLAY is empty)"},
        FailureCase{"XDisplayFromTheEnvironment",
                    {"kuvaro"},
                    {"DISPLAY=:4093"},
                    "platform \"xcb\": X display :4093 cannot be reached (from DISPLAY)"},
        // -display wins over DISPLAY, as it does in Qt.
        FailureCase{"XDisplayFromTheCommandLine",
                    {"kuvaro", "-display", ":4093"},
                    {"DISPLAY=:0"},
                    "platform \"xcb\": X display :4093 cannot be reached (from -display)"},
        FailureCase{"WaylandFromTheCommandLine",
                    {"kuvaro", "-platform", "wayland"},
                    {"XDG_RUNTIME_DIR=/run/user/1000", "DISPLAY=:0"},
                    "platform \"wayland\": no compositor at WAYLAND_DISPLAY=wayland-0 (the "
                    "default: WAYLAND_DISPLAY is not set)"},
        FailureCase{"WaylandWithoutARuntimeFolder",
                    {"kuvaro"},
                    {"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY=wayland-1"},
                    "platform \"wayland-egl\": no compositor at WAYLAND_DISPLAY=wayland-1 "
                    "(XDG_RUNTIME_DIR is not set)"},
        FailureCase{"WaylandSocketByPath",
                    {"kuvaro"},
                    {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=/tmp/socket"},
                    "platform \"wayland\": no compositor at WAYLAND_DISPLAY=/tmp/socket"},
        // The desktop session's word counts only where nothing else is said.
        FailureCase{"WaylandSession",
                    {"kuvaro"},
                    {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=/run/user/1000",
                     "WAYLAND_DISPLAY=wayland-1"},
                    "platform \"wayland\": no compositor at WAYLAND_DISPLAY=wayland-1"},
        FailureCase{"NoSuchPlugin",
                    {"kuvaro", "-platform", "nosuchplugin"},
                    {},
                    "platform \"nosuchplugin\": no such plugin (Qt has: wayland-egl, minimal, "
                    "offscreen, xcb, vnc, wayland)"},
        // The last -platform is the one Qt takes; its options are no part of its name.
        FailureCase{"LastPlatformWithOptions",
                    {"kuvaro", "-platform", "xcb", "--platform", "nosuch:size=800x600"},
                    {"QT_QPA_PLATFORM=xcb"},
                    "platform \"nosuch\": no such plugin (Qt has: wayland-egl, minimal, "
                    "offscreen, xcb, vnc, wayland)"},
        FailureCase{"AListTriedInTurn",
                    {"kuvaro"},
                    {"QT_QPA_PLATFORM=wayland;xcb", "XDG_RUNTIME_DIR=/run/user/1000",
                     "WAYLAND_DISPLAY=wayland-1", "DISPLAY=:7"},
                    "platform \"wayland\": no compositor at WAYLAND_DISPLAY=wayland-1; platform "
                    "\"xcb\": X display :7 cannot be reached (from DISPLAY)"},
        FailureCase{"AnotherPluginThatFailed",
                    {"kuvaro", "-platform", "vnc"},
                    {},
                    "platform \"vnc\": it could not start"}),
    [](const auto& info) { return std::string(info.param.what); });

// An empty list means that the plugins are not known, not that there are none; otherwise this
// start would be put down to a missing plugin.
TEST(PlatformFailureTest, WithoutQtsListEveryPluginIsTakenToExist) {
    // Both variables are missing here, and the two remarks share one pair of brackets.
    EXPECT_EQ(WhyNoPlatformStarted({"kuvaro", "-platform", "wayland"}, QProcessEnvironment(), {}),
              "platform \"wayland\": no compositor at WAYLAND_DISPLAY=wayland-0 (the default: "
              "WAYLAND_DISPLAY is not set, and XDG_RUNTIME_DIR is not set)");
}

TEST(PlatformFailureTest, ReadsThePluginsFromQtsFatalMessage) {
    const QString message = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
        "wayland-egl, minimal, xcb.\n");
    // The names keep the order of the message, and the full stop that ends the sentence is not
    // part of "xcb".
    EXPECT_EQ(AvailablePluginsIn(message), QStringList({"wayland-egl", "minimal", "xcb"}));
    // A message without the list gives an empty result, the same value that the test above passes
    // for plugins that are not known.
    EXPECT_TRUE(AvailablePluginsIn(QStringLiteral("Something else went wrong")).isEmpty());
}

}  // namespace
}  // namespace kuvaro

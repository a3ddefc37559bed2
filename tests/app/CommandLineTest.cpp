// What the command line answers or refuses before the game starts, with Qt's
// own options left to Qt.
#include <gtest/gtest.h>

#include <optional>

#include "app/startup/AppIdentity.h"
#include "app/startup/CommandLine.h"

namespace kuvaro {
namespace {

// What the command line gives: an answer on stdout with status 0, a refusal
// on stderr with status 2, or nothing (the game starts).
struct CommandLineCase {
    const char* what;
    QStringList arguments;
    int exitStatus;             // -1: no answer, the game goes on
    const char* startOfOutput;  // of stdout, for status 0
    const char* error;          // the refusal's reason, for status 2
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.arguments.join(' ').toStdString();
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersRefusesOrLetsTheGameStart) {
    const CommandLineCase& c = GetParam();
    const std::optional<CommandLineAnswer> answer = ReadCommandLine(c.arguments).answer;
    if (c.exitStatus < 0) {
        EXPECT_FALSE(answer.has_value()) << answer->standardError.toStdString();
        return;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, c.exitStatus);
    if (c.exitStatus == 0) {
        EXPECT_TRUE(answer->standardOutput.startsWith(c.startOfOutput))
            << answer->standardOutput.toStdString();
        EXPECT_TRUE(answer->standardError.isEmpty());
    } else {
        EXPECT_TRUE(answer->standardOutput.isEmpty());
        EXPECT_EQ(
            answer->standardError,
            QStringLiteral("kuvaro: %1\nTry 'kuvaro --help' for more information.\n").arg(c.error));
    }
}

constexpr int kStarts = -1;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {"kuvaro"}, kStarts, nullptr, nullptr},
        CommandLineCase{"LongHelp", {"kuvaro", "--help"}, 0, "Usage: kuvaro [options]", nullptr},
        CommandLineCase{
            "ShortHelp", {"/usr/bin/kuvaro", "-h"}, 0, "Usage: kuvaro [options]", nullptr},
        CommandLineCase{"HelpAll", {"kuvaro", "--help-all"}, 0, "Usage: kuvaro [options]", nullptr},
        CommandLineCase{"Version", {"kuvaro", "--version"}, 0, "kuvaro 1", nullptr},
        CommandLineCase{"ShortVersion", {"kuvaro", "-v"}, 0, "kuvaro 1", nullptr},
        CommandLineCase{"VersionAfterQtOptions",
                        {"kuvaro", "-platform", "xcb", "--version"},
                        0,
                        "kuvaro 1",
                        nullptr},
        // Help is given whatever else stands beside it.
        CommandLineCase{
            "HelpBesideAnUnknownOption", {"kuvaro", "--bogus", "-h"}, 0, "Usage: kuvaro", nullptr},
        // Qt's own options, with one dash or two, their values apart or
        // after "=" where Qt takes them so, are left to Qt.
        CommandLineCase{"QtOptions",
                        {"kuvaro", "-platform", "wayland", "-display", ":1", "--reverse",
                         "-style=fusion", "-stylesheet", "game.qss", "-qwindowtitle", "Game",
                         "-geometry", "100x100+5+5", "-name", "kuvaro", "-widgetcount"},
                        kStarts,
                        nullptr,
                        nullptr},
        // Qt's -reverse holds a v: it is a word, never -r -e -v run together.
        CommandLineCase{"QtWordWithAV", {"kuvaro", "-reverse"}, kStarts, nullptr, nullptr},
        // A value that looks like an option is still the value.
        CommandLineCase{
            "QtValueWithADash", {"kuvaro", "-qwindowtitle", "-x-"}, kStarts, nullptr, nullptr},
        CommandLineCase{"Mute", {"kuvaro", "--mute"}, kStarts, nullptr, nullptr},
        CommandLineCase{
            "UnknownLong", {"kuvaro", "--bogus"}, 2, nullptr, "Unknown option 'bogus'."},
        CommandLineCase{"UnknownShort", {"kuvaro", "-x"}, 2, nullptr, "Unknown option 'x'."},
        // A word that merely begins like one of Qt's options is not one.
        CommandLineCase{"NearlyQts",
                        {"kuvaro", "-platforms", "xcb"},
                        2,
                        nullptr,
                        "Unknown option 'platforms'."},
        // Qt takes -platform's value only as the next argument.
        CommandLineCase{"QtValueAfterEquals",
                        {"kuvaro", "-platform=xcb"},
                        2,
                        nullptr,
                        "Unknown option 'platform'."},
        CommandLineCase{"UnknownAfterQtOptions",
                        {"kuvaro", "-platform", "xcb", "-reverse", "--bogus"},
                        2,
                        nullptr,
                        "Unknown option 'bogus'."},
        CommandLineCase{
            "AnArgument", {"kuvaro", "game.txt"}, 2, nullptr, "Unexpected argument 'game.txt'."}),
    [](const auto& info) { return std::string(info.param.what); });

bool MuteAsked(const QStringList& arguments) {
    const CommandLineReading reading = ReadCommandLine(arguments);
    return !reading.answer && reading.options.mute;
}

TEST(MuteAskedTest, OnlyTheMuteOptionAsksForIt) {
    EXPECT_TRUE(MuteAsked({"kuvaro", "--mute"}));
    EXPECT_TRUE(MuteAsked({"kuvaro", "-platform", "xcb", "--mute"}));
    EXPECT_FALSE(MuteAsked({"kuvaro"}));
    EXPECT_FALSE(MuteAsked({"kuvaro", "--muted"}));
    EXPECT_FALSE(MuteAsked({"kuvaro", "--", "--mute"}));
}

TEST(MuteAskedTest, TheHelpNamesIt) {
    const std::optional<CommandLineAnswer> answer = ReadCommandLine({"kuvaro", "--help"}).answer;
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->standardOutput.contains(QStringLiteral("--mute")));
}

TEST(CommandLineTest, TheVersionIsTheGamesOwn) {
    const std::optional<CommandLineAnswer> answer = ReadCommandLine({"kuvaro", "-v"}).answer;
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->standardOutput, QStringLiteral("kuvaro %1\n").arg(KuvaroVersion));
}

}  // namespace
}  // namespace kuvaro

// What the command line answers before the game starts and what it refuses
// once Qt has taken its own options.
#include <gtest/gtest.h>

#include <optional>

#include "app/AppIdentity.h"
#include "app/CommandLine.h"

namespace kuvaro {
namespace {

struct InformationCase {
    const char* what;
    QStringList arguments;
    const char* startOfOutput;  // null: no answer, the game goes on
};

void PrintTo(const InformationCase& c, std::ostream* out) {
    *out << c.arguments.join(' ').toStdString();
}

class InformationRequestTest : public ::testing::TestWithParam<InformationCase> {};

TEST_P(InformationRequestTest, AnswersHelpAndVersionAndLeavesTheRest) {
    const std::optional<CommandLineAnswer> answer = AnswerInformationRequest(GetParam().arguments);
    if (!GetParam().startOfOutput) {
        EXPECT_FALSE(answer.has_value());
        return;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, 0);
    EXPECT_TRUE(answer->standardOutput.startsWith(GetParam().startOfOutput))
        << answer->standardOutput.toStdString();
    EXPECT_TRUE(answer->standardError.isEmpty());
}

const QString kVersionLine = QStringLiteral("kuvaro %1\n").arg(KuvaroVersion);

INSTANTIATE_TEST_SUITE_P(
    Arguments, InformationRequestTest,
    ::testing::Values(
        InformationCase{"Nothing", {"kuvaro"}, nullptr},
        InformationCase{"LongHelp", {"kuvaro", "--help"}, "Usage: kuvaro [options]"},
        InformationCase{"ShortHelp", {"/usr/bin/kuvaro", "-h"}, "Usage: kuvaro [options]"},
        InformationCase{"HelpAll", {"kuvaro", "--help-all"}, "Usage: kuvaro [options]"},
        InformationCase{"Version", {"kuvaro", "--version"}, "kuvaro 1"},
        InformationCase{"ShortVersion", {"kuvaro", "-v"}, "kuvaro 1"},
        InformationCase{"AfterQtOptions", {"kuvaro", "-platform", "xcb", "--version"}, "kuvaro 1"},
        // Qt's -reverse holds a v: it is a word, never -r -e -v run together.
        InformationCase{"QtWordWithAV", {"kuvaro", "-reverse"}, nullptr},
        InformationCase{"UnknownWaits", {"kuvaro", "--bogus"}, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(InformationRequestTest, TheVersionIsTheGamesOwn) {
    const std::optional<CommandLineAnswer> answer = AnswerInformationRequest({"kuvaro", "-v"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->standardOutput, kVersionLine);
}

struct LeftoverCase {
    const char* what;
    QStringList arguments;
    const char* error;  // null: nothing refused
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.arguments.join(' ').toStdString();
}

class LeftoverArgumentsTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverArgumentsTest, RefusesWhatTheGameDoesNotTake) {
    const std::optional<CommandLineAnswer> answer = RefuseLeftoverArguments(GetParam().arguments);
    if (!GetParam().error) {
        EXPECT_FALSE(answer.has_value());
        return;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, 2);
    EXPECT_TRUE(answer->standardOutput.isEmpty());
    EXPECT_EQ(answer->standardError, QStringLiteral("kuvaro: %1\nTry 'kuvaro --help' for more "
                                                    "information.\n")
                                         .arg(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LeftoverArgumentsTest,
    ::testing::Values(LeftoverCase{"Nothing", {"kuvaro"}, nullptr},
                      LeftoverCase{"Mute", {"kuvaro", "--mute"}, nullptr},
                      LeftoverCase{"UnknownLong", {"kuvaro", "--bogus"}, "Unknown option 'bogus'."},
                      LeftoverCase{"UnknownShort", {"kuvaro", "-x"}, "Unknown option 'x'."},
                      LeftoverCase{
                          "AnArgument", {"kuvaro", "game.txt"}, "Unexpected argument 'game.txt'."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MuteAskedTest, OnlyTheMuteOptionAsksForIt) {
    EXPECT_TRUE(MuteAsked({"kuvaro", "--mute"}));
    EXPECT_TRUE(MuteAsked({"kuvaro", "-platform", "xcb", "--mute"}));
    EXPECT_FALSE(MuteAsked({"kuvaro"}));
    EXPECT_FALSE(MuteAsked({"kuvaro", "--muted"}));
    EXPECT_FALSE(MuteAsked({"kuvaro", "--", "--mute"}));
}

TEST(MuteAskedTest, TheHelpNamesIt) {
    const std::optional<CommandLineAnswer> answer = AnswerInformationRequest({"kuvaro", "--help"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->standardOutput.contains(QStringLiteral("--mute")));
}

}  // namespace
}  // namespace kuvaro

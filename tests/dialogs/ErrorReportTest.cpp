/*
 * Checks the two texts of an error report: the caption derived from the program's path and the
 * message with its closing full stop. Both suites are tables of input and exact expected text.
 */
#include <gtest/gtest.h>

#include "results/dialogs/ErrorReport.h"

namespace kuvaro::test {
namespace {

struct CaptionCase {
    const char* programPath;
    const char* caption;
};

void PrintTo(const CaptionCase& path, std::ostream* out) {
    *out << path.programPath;
}

class CaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, NameCutAtFirstFullStopWithTheRestLowerCase) {
    EXPECT_EQ(CaptionFromProgramPath(GetParam().programPath), GetParam().caption);
}

// The full stop in the directory "v1.2" must not count: "KuVaro.x.y" is cut to "KuVaro" and all
// after its first letter is lowered, giving "Kuvaro". The first letter keeps its case, and a name
// that starts with a full stop leaves nothing.
INSTANTIATE_TEST_SUITE_P(Paths, CaptionTest,
                         testing::Values(CaptionCase{"/usr/games/kuvaro", "kuvaro"},
                                         CaptionCase{"/opt/KUVARO.BIN", "Kuvaro"},
                                         CaptionCase{"/opt/v1.2/KuVaro.x.y", "Kuvaro"},
                                         CaptionCase{"/opt/.hidden", ""}));

struct MessageCase {
    const char* error;
    const char* shown;
};

void PrintTo(const MessageCase& error, std::ostream* out) {
    *out << error.error;
}

class MessageTextTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTextTest, EndsInOneFullStop) {
    EXPECT_EQ(ErrorMessageText(GetParam().error), GetParam().shown);
}

// A message that already ends in a full stop must not gain a second one.
INSTANTIATE_TEST_SUITE_P(Errors, MessageTextTest,
                         testing::Values(MessageCase{"File not found", "File not found."},
                                         MessageCase{"'0b' is not a valid integer value",
                                                     "'0b' is not a valid integer value."},
                                         MessageCase{"Done.", "Done."}));

}  // namespace
}  // namespace kuvaro::test

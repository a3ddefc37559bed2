/*
 * Checks that the results folder is the program's path cut after its last slash, over a table of
 * paths that includes one without a slash and an empty one.
 */
#include <gtest/gtest.h>

#include "results/ResultsDir.h"

namespace kuvaro {
namespace {

struct DirCase {
    const char* programPath;
    const char* dir;
};

// GoogleTest calls this to describe the parameter, so a failure shows the path.
void PrintTo(const DirCase& c, std::ostream* os) {
    *os << "'" << c.programPath << "'";
}

class ResultsDirFromProgramPathTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(ResultsDirFromProgramPathTest, KeepsThePathUpToItsLastSlash) {
    EXPECT_EQ(ResultsDirFromProgramPath(GetParam().programPath), GetParam().dir);
}

// The slash is kept, so a file name can be appended directly. A path without one gives an empty
// folder, and a name appended to that is relative to the working directory.
INSTANTIATE_TEST_SUITE_P(Paths, ResultsDirFromProgramPathTest,
                         ::testing::Values(DirCase{"/usr/games/kuvaro/kuvaro",
                                                   "/usr/games/kuvaro/"},
                                           DirCase{"/kuvaro", "/"}, DirCase{"./kuvaro", "./"},
                                           DirCase{"kuvaro", ""}, DirCase{"", ""}));

}  // namespace
}  // namespace kuvaro

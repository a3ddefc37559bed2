/*
 * Checks how one line of text becomes a ResultsRow. The table of cases compares the four fields
 * cut by SplitResultsLine, and the two plain tests follow StringOnPar, which fills the row it is
 * given and returns an error text when the bonus is no integer.
 */
#include <gtest/gtest.h>

#include "results/StringOnPar.h"

namespace kuvaro {
namespace {

struct SplitCase {
    const char* line;
    ResultsRow fields;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << "line '" << c.line << "'";
}

class SplitResultsLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitResultsLineTest, CutsAtCommas) {
    const ResultsRow row = SplitResultsLine(GetParam().line);
    const ResultsRow& want = GetParam().fields;
    EXPECT_EQ(row.name, want.name);
    EXPECT_EQ(row.bonus, want.bonus);
    EXPECT_EQ(row.seconds, want.seconds);
    EXPECT_EQ(row.spare, want.spare);
}

// Fields the line lacks come out empty, and whatever follows the fourth is dropped:
// "a,1,2,s,after,more" ends with spare "s".
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitResultsLineTest,
    ::testing::Values(SplitCase{"Player,37,412,,", {"Player", "37", "412", ""}},
                      SplitCase{"a,1", {"a", "1", "", ""}}, SplitCase{"abc", {"abc", "", "", ""}},
                      SplitCase{"", {"", "", "", ""}}, SplitCase{",,,,", {"", "", "", ""}},
                      SplitCase{"a,1,2,s,after,more", {"a", "1", "2", "s"}},
                      SplitCase{"a,1,2,s", {"a", "1", "2", "s"}}));

TEST(StringOnParTest, StoresALineWithAValidBonus) {
    ResultsRow row;
    // This line has no bonus at all, and that counts as valid.
    EXPECT_EQ(StringOnPar("abc", row), std::nullopt);
    EXPECT_EQ(row.name, "abc");
}

// The line is kept as it stands, so that saving the table writes it back.
TEST(StringOnParTest, ReportsABadBonusAndStoresTheLineAsItStands) {
    // Filled beforehand, so a field left unstored would show its old value.
    ResultsRow row{"old", "1", "2", "3"};
    EXPECT_EQ(StringOnPar("a,b,c,d", row), "'0b' is not a valid integer value");
    EXPECT_EQ(row.name, "a");
    EXPECT_EQ(row.bonus, "b");
    EXPECT_EQ(row.spare, "d");
}

}  // namespace
}  // namespace kuvaro

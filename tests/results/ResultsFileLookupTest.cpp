/*
 * Checks that the results file is found whatever the case of its name, both through a load
 * followed by a save and by asking the lookup functions directly. The directory is fresh for each
 * test, so only the names that a test creates can match.
 */
#include <sys/stat.h>

#include "ResultsDirFixture.h"
#include "results/ResultsFileLookup.h"

namespace kuvaro {
namespace {

class ResultsFileLookupTest : public ResultsDirFixture,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(ResultsFileLookupTest, LoadAndSaveReachTheFileUnderAnyCase) {
    const std::string name = GetParam();
    WriteFile(name, "Bob,9,99,,\r\n");
    ASSERT_EQ(Load(), std::nullopt);
    EXPECT_EQ(book.Table[1].name, "Bob");

    book.Table[1].name = "Eve";
    ASSERT_EQ(book.Save(), std::nullopt);
    // Where file names are case-sensitive, a save to a fixed lower-case name would leave two
    // entries here.
    EXPECT_EQ(EntriesInDir(), 1) << "the save must replace " << name << ", not add a file";
    // The first row is exactly 12 bytes with its CR LF; the seven empty rows after it are not
    // compared.
    EXPECT_EQ(ReadFile(name).substr(0, 12), "Eve,9,99,,\r\n");
}

INSTANTIATE_TEST_SUITE_P(Names, ResultsFileLookupTest,
                         ::testing::Values("Stat.txt", "stat.txt", "STAT.TXT", "sTaT.tXt"));

TEST_F(ResultsFileLookupTest, NamesANewFileInLowerCase) {
    EXPECT_EQ(FindResultsFile(dir), std::nullopt);
    EXPECT_EQ(ResultsFilePath(dir), dir + "stat.txt");
}

// Both names match when case is ignored, so the kind of entry has to decide.
TEST_F(ResultsFileLookupTest, PrefersAFileToADirectoryOfTheSameName) {
    ASSERT_EQ(::mkdir((dir + "STAT.TXT").c_str(), 0755), 0);
    WriteFile("stat.txt", "");
    EXPECT_EQ(ResultsFilePath(dir), dir + "stat.txt");
}

TEST_F(ResultsFileLookupTest, IgnoresNamesThatOnlyLookAlike) {
    WriteFile("stat.txt.tmp", "");
    WriteFile("xstat.txt", "");
    WriteFile("stat.tx", "");
    EXPECT_EQ(FindResultsFile(dir), std::nullopt);
}

}  // namespace
}  // namespace kuvaro

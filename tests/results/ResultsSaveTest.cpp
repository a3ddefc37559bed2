/*
 * Drives book.Save() in a scratch results directory and checks the exact bytes of stat.txt, the
 * returned error text and what the directory holds afterwards. The fixture's book is shared by
 * Load() and Save(), so a test fills the table or the file first and then makes the calls. An
 * unset optional means success.
 */
#include <sys/stat.h>

#include "ResultsDirFixture.h"

namespace kuvaro {
namespace {

// Four empty fields, each closed by a comma, then CR LF.
const std::string kEmptyRow = ",,,,\r\n";

std::string EmptyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += kEmptyRow;
    return rows;
}

TEST_F(ResultsDirFixture, SaveWritesEightCommaEndedLines) {
    book.Table[1] = {"Player", "37", "412", ""};
    book.Table[3] = {"Zed", "5", "6", "spare"};
    // Rows 1 to 8 reach the file: two filled, the empty row 2 and the five empty rows 4 to 8. Row
    // 9 must not show up.
    book.Table[9] = {"never", "1", "1", ""};

    ASSERT_EQ(book.Save(), std::nullopt);
    EXPECT_EQ(ReadFile("stat.txt"),
              "Player,37,412,,\r\n" + kEmptyRow + "Zed,5,6,spare,\r\n" + EmptyRows(5));
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file is left behind";
}

TEST_F(ResultsDirFixture, SavedSpareFieldSurvivesALoad) {
    WriteFile("stat.txt", "a,1,2,keep me,\r\n");
    ASSERT_EQ(Load(), std::nullopt);
    ASSERT_EQ(book.Save(), std::nullopt);
    EXPECT_EQ(ReadFile("stat.txt"), "a,1,2,keep me,\r\n" + EmptyRows(7));
}

TEST_F(ResultsDirFixture, NameThatWouldBreakTheLineReadsBackAsOneName) {
    playerName = "A,B\r\nC\x1a";
    pendingRecordName = playerName;
    WriteFile("stat.txt", "");
    ASSERT_EQ(Load(10, 3), std::nullopt);
    ASSERT_EQ(book.Save(), std::nullopt);

    // A second book shares nothing with the first, so what it holds came from the file. The comma,
    // CR, LF and 0x1a each read back as one space.
    ResultsBook reread;
    reread.ResultsDir = dir;
    std::string noName, noPending;
    ASSERT_EQ(reread.ReadResultFile({noName, noPending, 0, 0}), std::nullopt);
    EXPECT_EQ(reread.Table[1].name, "A B  C ");
    EXPECT_EQ(reread.Table[1].bonus, "10");
}

TEST_F(ResultsDirFixture, FirstSaveCreatesTheFileThatLaterLoadsRead) {
    ASSERT_EQ(Load(), "File not found");
    book.Table[1] = {"a", "1", "", ""};
    ASSERT_EQ(book.Save(), std::nullopt);
    // Emptied so that the name checked below can only come from the file.
    book.Table[1] = {};
    EXPECT_EQ(Load(), std::nullopt);
    EXPECT_EQ(book.Table[1].name, "a");
}

TEST_F(ResultsDirFixture, SaveOverADirectoryFailsAndLeavesIt) {
    ASSERT_EQ(::mkdir((dir + "stat.txt").c_str(), 0755), 0);
    EXPECT_EQ(book.Save(), "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "stat.txt"));
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file is left behind";
}

TEST_F(ResultsDirFixture, SaveIntoAMissingDirectoryFails) {
    book.ResultsDir = dir + "gone/";
    EXPECT_EQ(book.Save(), "File not found");
}

TEST_F(ResultsDirFixture, SaveKeepsTheFilePermissions) {
    WriteFile("stat.txt", "");
    ASSERT_EQ(::chmod((dir + "stat.txt").c_str(), 0600), 0);
    ASSERT_EQ(book.Save(), std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat((dir + "stat.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace kuvaro

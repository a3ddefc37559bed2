/*
 * Checks what clearing the table leaves behind: the rows it empties, the one refresh it raises,
 * and the results file, which it does not touch. SetUp loads a two-line file, fills rows 10 to 12
 * by hand and clears the table, so each test starts from a cleared table with the old file still
 * on disk.
 */
#include "ResultsDirFixture.h"

namespace kuvaro {
namespace {

class ResultsClearTest : public ResultsDirFixture {
protected:
    void SetUp() override {
        ResultsDirFixture::SetUp();
        WriteFile("stat.txt", kFile);
        ASSERT_EQ(Load(), std::nullopt);
        // These rows straddle the end of the cleared range: row 10 must be emptied, 11 and 12 must
        // stay.
        for (int row = 10; row <= 12; ++row)
            book.Table[row] = {"r" + std::to_string(row), "1", "", ""};
        // The load above has already refreshed once; without this reset the count would not be
        // that of Clear alone.
        refreshes = 0;
        book.Clear();
    }
    const std::string kFile = "a,3,4,s,\r\nb,2,,,\r\n";
};

TEST_F(ResultsClearTest, EmptiesRowsOneToTenAndRefreshes) {
    for (int row = 1; row <= 10; ++row) {
        const ResultsRow& r = book.Table[row];
        EXPECT_TRUE(r.name.empty() && r.bonus.empty() && r.seconds.empty() && r.spare.empty())
            << "row " << row;
    }
    EXPECT_EQ(book.Table[11].name, "r11");
    EXPECT_EQ(book.Table[12].name, "r12");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ReadFile("stat.txt"), kFile);
}

TEST_F(ResultsClearTest, NextLoadBringsTheFileRowsBack) {
    ASSERT_EQ(Load(), std::nullopt);
    EXPECT_EQ(book.Table[1].name, "a");
    EXPECT_EQ(book.Table[1].spare, "s");
    EXPECT_EQ(book.Table[2].name, "b");
}

TEST_F(ResultsClearTest, SaveAfterClearWritesEightEmptyRows) {
    ASSERT_EQ(book.Save(), std::nullopt);
    std::string empty;
    for (int i = 0; i < 8; ++i)
        empty += ",,,,\r\n";
    // The save replaces both old lines: 8 rows of 6 bytes each, 48 bytes.
    EXPECT_EQ(ReadFile("stat.txt"), empty);
}

}  // namespace
}  // namespace kuvaro

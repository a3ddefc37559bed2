/*
 * Checks where a pending record enters the table and what happens to the rows below it. Each case
 * loads the same file twice, first without and then with a record pending, and compares the two
 * tables row by row. The later tests cover how the merge meets the save, which writes eight rows,
 * and how often the display is refreshed.
 */
#include <string>
#include <vector>

#include "ResultsDirFixture.h"

namespace kuvaro {
namespace {

struct MergeCase {
    const char* label;
    std::vector<std::string> fileLines;  // each written with CR LF
    int32_t bonus;
    // The row where the record must land, counted from 1 and at most 11.
    int insertionRow;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.label;
}

// Loads the file once with nothing pending to see the table as it stands, then
// again with a record pending, and checks the record against that table.
class ResultsMergeTest : public ResultsDirFixture, public ::testing::WithParamInterface<MergeCase> {
protected:
    void SetUp() override {
        ResultsDirFixture::SetUp();
        std::string text;
        for (const std::string& line : GetParam().fileLines)
            text += line + "\r\n";
        WriteFile("stat.txt", text);
        // Rows the file does not reach, to see them move.
        for (int row = 10; row <= 12; ++row)
            book.Table[row] = {"old" + std::to_string(row), "0", "", "s" + std::to_string(row)};
        // The pending name is still empty, so this load merges nothing and the table copied next
        // is the one the record will meet. The name must be set only after that copy.
        ASSERT_EQ(Load(), std::nullopt);
        before = book.Table;
        pendingRecordName = playerName;
    }
    ResultsTable before;
};

TEST_P(ResultsMergeTest, PutsTheRecordInItsRowAndShiftsTheRest) {
    const int row = GetParam().insertionRow;
    ASSERT_EQ(Load(GetParam().bonus, 321), std::nullopt);

    for (int k = 1; k < row; ++k)
        EXPECT_EQ(book.Table[k].name, before[k].name) << "row " << k;
    EXPECT_EQ(book.Table[row].name, "Ann");
    EXPECT_EQ(book.Table[row].bonus, std::to_string(GetParam().bonus));
    EXPECT_EQ(book.Table[row].seconds, "321");
    // The spare text is not part of the record. With the record in row 4, rows 4 and 5 both end up
    // with the "s4" that row 4 had before.
    EXPECT_EQ(book.Table[row].spare, before[row].spare) << "spare stays with the row's place";
    // Row 12 is the last to receive a row, the old row 11; what row 12 held before is lost.
    for (int k = row; k <= 11; ++k) {
        EXPECT_EQ(book.Table[k + 1].name, before[k].name) << "row " << k << " moved down";
        EXPECT_EQ(book.Table[k + 1].spare, before[k].spare) << "row " << k << " moved down";
    }
    EXPECT_TRUE(pendingRecordName.empty());
}

// The record goes above the first row whose bonus is strictly smaller. In the first case 40 passes
// 50, 40 and 40 and stops at 30, row 4. An empty bonus counts as 0: a record of 5 takes row 1 of
// an empty table, while a record of 0 beats neither the empty rows nor the "0" in row 10 and ends
// in row 11. "x1F" is 31, so 25 goes below it.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResultsMergeTest,
    ::testing::Values(MergeCase{"EqualBonusGoesBelow",
                                {"r1,50,1,s1,", "r2,40,2,s2,", "r3,40,3,s3,", "r4,30,4,s4,",
                                 "r5,20,5,s5,", ",,,,", ",,,,", "r8,,,s8,"},
                                40,
                                4},
                      MergeCase{"BestGoesFirst", {"r1,50,1,s1,", "r2,40,2,s2,"}, 60, 1},
                      MergeCase{"EmptyFileEmptyTable", {}, 5, 1},
                      MergeCase{"BelowAllShownRowsLandsInRowNine",
                                {"r1,80,,,", "r2,70,,,", "r3,60,,,", "r4,50,,,", "r5,40,,,",
                                 "r6,30,,,", "r7,20,,,", "r8,10,,,"},
                                5,
                                9},
                      MergeCase{"BelowNineRowsLandsInRowTen",
                                {"r1,80,,,", "r2,70,,,", "r3,60,,,", "r4,50,,,", "r5,40,,,",
                                 "r6,30,,,", "r7,20,,,", "r8,10,,,", "r9,9,,,"},
                                1,
                                10},
                      MergeCase{"NothingBelowGoesToRowEleven", {}, 0, 11},
                      MergeCase{"HexBonusCountsByValue", {"r1,x1F,,,", "r2,20,,,"}, 25, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResultsDirFixture, RecordBelowTheShownRowsIsNeitherShownNorSaved) {
    std::string text;
    // Bonuses run from 80 down to 10, so a record of 5 passes all eight rows and takes the ninth,
    // one beyond what a save writes.
    for (int i = 8; i >= 1; --i)
        text += "r" + std::to_string(i) + "," + std::to_string(i * 10) + ",,,\r\n";
    WriteFile("stat.txt", text);
    pendingRecordName = playerName;
    ASSERT_EQ(Load(5, 1), std::nullopt);
    EXPECT_EQ(book.Table[9].name, "Ann");
    ASSERT_EQ(book.Save(), std::nullopt);
    EXPECT_EQ(ReadFile("stat.txt"), text);
}

TEST_F(ResultsDirFixture, RefreshesAfterTheReadAndAgainAfterTheMerge) {
    WriteFile("stat.txt", "a,3,,,\r\n");
    ASSERT_EQ(Load(1), std::nullopt);
    EXPECT_EQ(refreshes, 1);
    pendingRecordName = playerName;
    ASSERT_EQ(Load(1), std::nullopt);
    // One from the first load and two from the second, which also merges a record.
    EXPECT_EQ(refreshes, 3);
}

}  // namespace
}  // namespace kuvaro

#include <sys/stat.h>

#include "ResultsDirFixture.h"

namespace kuvaro {
namespace {

// A load that fails before anything is read: the table, the cells and the
// pending record stay as they were.
struct FailedLoadCase {
    const char* label;
    void (*prepare)(const std::string& dir);
    const char* error;
};

void PrintTo(const FailedLoadCase& c, std::ostream* os) {
    *os << c.label;
}

class FailedLoadTest : public ResultsDirFixture,
                       public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedLoadTest, ChangesNothingAndKeepsTheRecordPending) {
    GetParam().prepare(dir);
    book.Table[1] = {"kept", "7", "8", "9"};
    pendingRecordName = playerName;

    EXPECT_EQ(Load(100, 5), GetParam().error);
    EXPECT_EQ(book.Table[1].name, "kept");
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(pendingRecordName, "Ann");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FailedLoadTest,
    ::testing::Values(
        FailedLoadCase{"MissingFile", [](const std::string&) {}, "File not found"},
        FailedLoadCase{"DirectoryInPlaceOfTheFile",
                       [](const std::string& dir) { ::mkdir((dir + "Stat.txt").c_str(), 0755); },
                       "File access denied"},
        FailedLoadCase{"PipeInPlaceOfTheFile",
                       [](const std::string& dir) { ::mkfifo((dir + "stat.txt").c_str(), 0644); },
                       "File access denied"},
        FailedLoadCase{"MissingDirectory",
                       [](const std::string& dir) { std::filesystem::remove(dir); },
                       "File not found"}),
    [](const auto& info) { return std::string(info.param.label); });

// The record keeps the numbers of its own game: by the next good load the
// game has reset Bonus and GameSeconds, which must not reach the record.
TEST_F(ResultsDirFixture, PendingRecordWaitsForTheNextGoodLoad) {
    pendingRecordName = playerName;
    ASSERT_EQ(Load(10, 1), "File not found");
    WriteFile("stat.txt", "a,3,,,\r\n");
    ASSERT_EQ(Load(10, 1), std::nullopt);
    EXPECT_EQ(book.Table[1].bonus, "10") << "merged with the record's own bonus";
    EXPECT_EQ(book.Table[1].seconds, "1") << "merged with the record's own seconds";
    EXPECT_EQ(book.Table[2].name, "a");
    EXPECT_EQ(pendingRecordName, "");
}

// A bad bonus field stops neither the reading nor the saving: every line is
// stored, the bad one as it stands, and OK writes the file back unchanged, so
// the player can mend the line by hand. There is no refresh and no merge.
class BadLineTest : public ResultsDirFixture, public ::testing::WithParamInterface<int> {
protected:
    // Eight lines as the game writes them, the bad one at the given row.
    static std::string FileWithBadRow(int badRow) {
        std::string text;
        for (int row = 1; row <= 8; ++row) {
            if (row == badRow) {
                text += "Cat,4O,80,,\r\n";
            } else {
                text += "n" + std::to_string(row) + "," + std::to_string(100 - row) + ",9,s,\r\n";
            }
        }
        return text;
    }
};

TEST_P(BadLineTest, KeepsEveryRowAndSavesTheFileBackUnchanged) {
    const int badRow = GetParam();
    const std::string file = FileWithBadRow(badRow);
    WriteFile("stat.txt", file);
    pendingRecordName = playerName;

    EXPECT_EQ(Load(1000, 5), "'04O' is not a valid integer value");
    for (int row = 1; row <= 8; ++row) {
        const std::string name = row == badRow ? "Cat" : "n" + std::to_string(row);
        EXPECT_EQ(book.Table[row].name, name) << "row " << row;
    }
    EXPECT_EQ(book.Table[badRow].bonus, "4O");
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(pendingRecordName, "Ann") << "the record waits for a good load";

    ASSERT_EQ(book.Save(), std::nullopt);
    EXPECT_EQ(ReadFile("stat.txt"), file);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadLineTest, ::testing::Values(1, 4, 8), [](const auto& info) {
    return std::string(info.param == 1 ? "First" : info.param == 8 ? "Last" : "Middle");
});

TEST_F(ResultsDirFixture, FirstBadLineIsTheOneReported) {
    WriteFile("stat.txt", "a,1,,,\r\nb,c,,,\r\nd,e,,,\r\n");
    EXPECT_EQ(Load(), "'0c' is not a valid integer value");
    EXPECT_EQ(book.Table[3].name, "d");
}

// Once the player has mended the line, the next load merges the record that
// waited, with its own numbers.
TEST_F(ResultsDirFixture, MendedLineLetsTheWaitingRecordIn) {
    WriteFile("stat.txt", "a,50,,,\r\nb,4O,,,\r\nc,30,,,\r\n");
    pendingRecordName = playerName;
    ASSERT_NE(Load(40, 7), std::nullopt);
    WriteFile("stat.txt", "a,50,,,\r\nb,45,,,\r\nc,30,,,\r\n");
    ASSERT_EQ(Load(40, 7), std::nullopt);
    EXPECT_EQ(book.Table[3].name, "Ann");
    EXPECT_EQ(book.Table[3].seconds, "7");
    EXPECT_EQ(book.Table[4].name, "c");
}

// A bad line left in the table by an earlier load, beyond the lines the file
// now has, never keeps a record out.
TEST_F(ResultsDirFixture, StaleBadRowIsPassedOverByTheMerge) {
    WriteFile("stat.txt", "a,50,,,\r\nb,4O,,,\r\n");
    ASSERT_NE(Load(), std::nullopt);
    WriteFile("stat.txt", "a,50,,,\r\n");
    pendingRecordName = playerName;
    ASSERT_EQ(Load(20, 3), std::nullopt);
    EXPECT_EQ(book.Table[2].name, "b");
    EXPECT_EQ(book.Table[3].name, "Ann");
}

TEST_F(ResultsDirFixture, TwelveLinesFillNineRowsAndSaveEight) {
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "n" + std::to_string(i) + "," + std::to_string(i) + ",,,\r\n";
    WriteFile("stat.txt", text);
    book.Table[10] = {"old10", "", "", ""};

    ASSERT_EQ(Load(), std::nullopt);
    EXPECT_EQ(book.Table[9].name, "n9");
    EXPECT_EQ(book.Table[10].name, "old10");
    ASSERT_EQ(book.Save(), std::nullopt);
    EXPECT_EQ(ReadFile("stat.txt"), text.substr(0, text.find("n9,")));
}

TEST_F(ResultsDirFixture, LoadOverwritesOnlyTheRowsItReads) {
    WriteFile("stat.txt", "a,3,,,\r\n");
    book.Table[2] = {"kept", "", "", ""};
    ASSERT_EQ(Load(), std::nullopt);
    EXPECT_EQ(book.Table[1].name, "a");
    EXPECT_EQ(book.Table[2].name, "kept");
}

TEST_F(ResultsDirFixture, EmptyPendingNameMergesNothing) {
    WriteFile("stat.txt", "a,3,,,\r\n");
    ASSERT_EQ(Load(50, 1), std::nullopt);
    EXPECT_EQ(book.Table[1].name, "a");
    EXPECT_EQ(book.Table[2].name, "");
}

TEST_F(ResultsDirFixture, LoadWorksWithoutACallback) {
    book.Label_La = nullptr;
    WriteFile("stat.txt", "a,3,,,\r\n");
    pendingRecordName = playerName;
    EXPECT_EQ(Load(50, 1), std::nullopt);
}

}  // namespace
}  // namespace kuvaro

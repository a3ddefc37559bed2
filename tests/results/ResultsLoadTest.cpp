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

TEST_F(ResultsDirFixture, PendingRecordWaitsForTheNextGoodLoad) {
    pendingRecordName = playerName;
    ASSERT_EQ(Load(10, 1), "File not found");
    WriteFile("stat.txt", "a,3,,,\r\n");
    ASSERT_EQ(Load(20, 2), std::nullopt);
    EXPECT_EQ(book.Table[1].bonus, "20") << "merged with the bonus of the later moment";
    EXPECT_EQ(book.Table[2].name, "a");
}

TEST_F(ResultsDirFixture, BadBonusKeepsTheRowsReadBeforeIt) {
    WriteFile("stat.txt", "a,1,,,\r\nb,c,,,\r\nd,2,,,\r\n");
    book.Table[2] = {"old2", "", "", ""};
    book.Table[3] = {"old3", "", "", ""};
    pendingRecordName = playerName;

    EXPECT_EQ(Load(100), "'0c' is not a valid integer value");
    EXPECT_EQ(book.Table[1].name, "a");
    EXPECT_EQ(book.Table[2].name, "old2");
    EXPECT_EQ(book.Table[3].name, "old3");
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(pendingRecordName, "Ann");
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

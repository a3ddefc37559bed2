/*
 * Checks how the bytes of a results file become lines, and which error number comes back when the
 * path cannot be read as a file. The split cases write their bytes to a real file and read them
 * back through ReadBack; the error cases put something else, or nothing, at the same path.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ResultsDirFixture.h"
#include "results/ResultsLines.h"

namespace kuvaro {
namespace {

using Lines = std::vector<std::string>;

struct LinesCase {
    const char* label;
    // A std::string, not a C string, because one case holds a zero byte in the middle.
    std::string bytes;
    Lines lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.label;
}

class ResultsLinesTest : public ResultsDirFixture, public ::testing::WithParamInterface<LinesCase> {
protected:
    // The default of nine lines is as many as a load of the book takes from the file.
    ResultsLines ReadBack(const std::string& bytes, std::size_t maxLines = 9) {
        WriteFile("stat.txt", bytes);
        return ReadResultsFile(dir + "stat.txt", maxLines);
    }
};

TEST_P(ResultsLinesTest, SplitsTheFileIntoLines) {
    const ResultsLines read = ReadBack(GetParam().bytes);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.lines, GetParam().lines);
}

using namespace std::string_literals;

// CR LF is one ending but LF CR is two, hence the empty line between "a" and "b". Byte 26 ends the
// file even inside a line, and what stood before it on that line is kept. Its literal is split in
// two because "\x1aa" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Endings, ResultsLinesTest,
    ::testing::Values(
        LinesCase{"CrLf", "a,1,,,\r\nb,2,,,\r\n", {"a,1,,,", "b,2,,,"}},
        LinesCase{"LoneCr", "a\rb\r", {"a", "b"}}, LinesCase{"LoneLf", "a\nb\n", {"a", "b"}},
        LinesCase{"LastLineUnended", "a\r\nb", {"a", "b"}},
        LinesCase{"EmptyLines", "\r\n\r\nb", {"", "", "b"}},
        LinesCase{"LfThenCr", "a\n\rb", {"a", "", "b"}}, LinesCase{"EmptyFile", "", {}},
        LinesCase{"Byte26EndsTheFile", "a\r\nb\x1a\r\nc\r\n", {"a", "b"}},
        LinesCase{"Byte26First",
                  "\x1a"
                  "a\r\n",
                  {}},
        LinesCase{"AnyOtherBytesKept", "n\0\xff\xc3(\x80,1,,,\r\n"s, {"n\0\xff\xc3(\x80,1,,,"s}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResultsLinesTest, StopsAtNineLinesOfThousands) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "n" + std::to_string(i) + ",1,,,\r\n";
    const ResultsLines read = ReadBack(bytes);
    ASSERT_EQ(read.lines.size(), 9u);
    // Lines are counted from 0 here, so the ninth is "n8".
    EXPECT_EQ(read.lines[8], "n8,1,,,");
}

// The boundary case: a line that just fits must lose no byte, and its ending must not turn into an
// extra empty line.
TEST_F(ResultsLinesTest, KeepsALineOfExactlyTheLongestLength) {
    const std::string longest(kMaxLineBytes, 'x');
    const ResultsLines read = ReadBack(longest + "\r\nnext");
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0], longest);
    EXPECT_EQ(read.lines[1], "next");
}

// Of a line of several megabytes only the first 64 KiB are kept; the rest of
// it, its commas and fields too, is skipped, and the lines after it are read.
TEST_F(ResultsLinesTest, CutsALongLineAndReadsTheLinesAfterIt) {
    // 5 << 20 is 5,242,880 bytes, 80 times the longest line kept.
    const std::string longName(5 << 20, 'y');
    const ResultsLines read = ReadBack(longName + ",7,,,\r\nnext\rlast");
    EXPECT_EQ(kMaxLineBytes, 64u * 1024);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0], std::string(kMaxLineBytes, 'y'));
    EXPECT_EQ(read.lines[1], "next");
    EXPECT_EQ(read.lines[2], "last");
}

TEST_F(ResultsLinesTest, RefusesADirectory) {
    ASSERT_EQ(::mkdir((dir + "stat.txt").c_str(), 0755), 0);
    EXPECT_EQ(ReadResultsFile(dir + "stat.txt", 9).error, EISDIR);
}

// Opening a pipe for reading normally blocks until someone opens it for writing, so a reader that
// did so would hang this test, not fail it.
TEST_F(ResultsLinesTest, RefusesAPipeWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo((dir + "stat.txt").c_str(), 0644), 0);
    EXPECT_EQ(ReadResultsFile(dir + "stat.txt", 9).error, EACCES);
}

TEST_F(ResultsLinesTest, ReportsAMissingFile) {
    EXPECT_EQ(ReadResultsFile(dir + "stat.txt", 9).error, ENOENT);
}

}  // namespace
}  // namespace kuvaro

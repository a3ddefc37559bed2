// The in-place save of the real program, run as the player "nobody" in a folder
// it may not write but whose results file it may: on a full disk, killed at
// each system call of the save, and beside a second copy saving at the same
// time. Whatever happens, the file reads as the old rows or as the new ones.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "NewTable.h"
#include "OtherUser.h"
#include "ResultsDirFixture.h"
#include "SmallDisk.h"
#include "results/FileDescriptor.h"
#include "results/ResultsLines.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr std::size_t kLinesRead = 9;  // as many as the game's load reads
constexpr const char* kStrace = "/usr/bin/strace";

// Eight rows whose names are nameLength letters: 8 * nameLength + 120 bytes.
std::string TableText(char letter, std::size_t nameLength) {
    return NewTableText(std::string(nameLength, letter));
}

Lines LinesOf(std::string_view text) {
    Lines lines;
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

class InPlaceSaveTest : public ResultsDirFixture {
protected:
    void SetUp() override {
        ResultsDirFixture::SetUp();
        if (::geteuid() != 0 || !Nobody()) GTEST_SKIP() << "needs root and a nobody";
    }

    // The results file belongs to nobody; the folder does not, and is closed to it.
    void LockFolderAround(const std::string& oldText) {
        WriteFile("stat.txt", oldText);
        const auto nobody = Nobody();
        ASSERT_EQ(::chown((dir + "stat.txt").c_str(), nobody->uid, nobody->gid), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    }

    Lines LinesRead() {
        const ResultsLines read = ReadResultsFile(dir + "stat.txt", kLinesRead);
        EXPECT_EQ(read.error, 0);
        return read.lines;
    }
};

TEST_F(InPlaceSaveTest, FullDiskKeepsTheOldFileByteForByte) {
    SmallDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    // One byte short of a page; the new table needs a second page, which the
    // disk no longer has.
    ResultsTable old = NewTable(std::string(496, 'o'));
    old[1].name += "1234567";
    const std::string oldText = ResultsFileText(old);
    ASSERT_EQ(oldText.size(), 4095u);
    HelperRun run;
    run.rowName = std::string(502, 'n');
    ASSERT_EQ(NewTableText(run.rowName).size(), 4136u);
    WriteFile("stat.txt", oldText);
    disk.FillUp("filler");
    LockFolderAround(oldText);

    const std::optional<HelperEnd> end = RunSaveHelperAsNobody(dir, run);

    ASSERT_TRUE(end && end->finished());
    EXPECT_EQ(end->output, "Disk full");
    const std::string after = ReadFile("stat.txt");
    EXPECT_EQ(after.size(), oldText.size());
    EXPECT_TRUE(after == oldText) << "the old file, byte for byte";
}

struct KillCase {
    const char* label;
    const char* call;  // the system call, as strace names it
    int occurrence;    // which of its calls on the results file
    bool newIsShorter;
    bool leavesNewRows;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.label;
}

class InPlaceKillTest : public InPlaceSaveTest, public ::testing::WithParamInterface<KillCase> {
protected:
    static bool StraceCanTrace() {
        static const bool can =
            ::access(kStrace, X_OK) == 0 &&
            std::system("runuser -u nobody -- /usr/bin/strace -qq -o /dev/null /bin/true") == 0;
        return can;
    }

    // strace stops the helper dead as it enters the call, before the call runs:
    // a kill between the call before and this one. Only calls on the results
    // file count (-P), so the program's start-up and its other files do not.
    std::vector<std::string> KillAt(const KillCase& c) const {
        const std::string file = fs::canonical(dir + "stat.txt").native();
        const std::string call = c.call;
        return {kStrace,
                "-f",
                "-qq",
                "-o",
                "/dev/null",
                "-P",
                file,
                "-e",
                "trace=" + call,
                "-e",
                "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(c.occurrence)};
    }
};

TEST_P(InPlaceKillTest, LeavesTheOldRowsOrTheNew) {
    const KillCase& c = GetParam();
    if (!StraceCanTrace()) GTEST_SKIP() << "strace cannot trace here";
    // Eight long rows, so that what is left of them after the new table would
    // be read as further rows; or two short ones, so that the new table grows.
    const std::string oldText = c.newIsShorter ? TableText('o', 40) : "Old,5,6,,\r\n,,,,\r\n";
    LockFolderAround(oldText);
    HelperRun run;
    run.tracer = KillAt(c);

    const std::optional<HelperEnd> end = RunSaveHelperAsNobody(dir, run);

    ASSERT_TRUE(end);
    ASSERT_TRUE(end->killed()) << "never reached " << c.call << " #" << c.occurrence
                               << "; printed: " << end->output;
    if (c.leavesNewRows) {
        EXPECT_EQ(LinesRead(), LinesOf(NewTableText()));
    } else {
        EXPECT_EQ(ReadFile("stat.txt"), oldText) << "untouched, byte for byte";
    }
    EXPECT_EQ(EntriesInDir(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachCall, InPlaceKillTest,
    ::testing::Values(KillCase{"ShorterAtOpen", "openat", 1, true, false},
                      KillCase{"ShorterAtLock", "flock", 1, true, false},
                      KillCase{"ShorterAtFirstRead", "pread64", 1, true, false},
                      KillCase{"ShorterAtLastRead", "pread64", 2, true, false},
                      KillCase{"ShorterAtReserve", "fallocate", 1, true, false},
                      KillCase{"ShorterAtWrite", "pwrite64", 1, true, false},
                      KillCase{"ShorterAtTruncate", "ftruncate", 1, true, true},
                      KillCase{"ShorterAtFlush", "fsync", 1, true, true},
                      KillCase{"ShorterAtClose", "close", 1, true, true},
                      KillCase{"LongerAtReserve", "fallocate", 1, false, false},
                      KillCase{"LongerAtWrite", "pwrite64", 1, false, false},
                      KillCase{"LongerAtFlush", "fsync", 1, false, true},
                      KillCase{"LongerAtClose", "close", 1, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Two copies of the game save in place, again and again, tables of different
// lengths. The reader takes a shared lock as it reads: the kernel copies one
// write page by page, and a read in the middle of a single write is not what
// this test is after; a save that cuts the other's table is.
TEST_F(InPlaceSaveTest, TwoCopiesSavingInPlaceAtOnceNeverCutEachOther) {
    const std::string oldText = TableText('o', 40);
    LockFolderAround(oldText);
    HelperRun shortRows, longRows;
    shortRows.rowName = "S";
    longRows.rowName = std::string(60, 'L');
    shortRows.rounds = longRows.rounds = 200;
    std::optional<HelperEnd> shortEnd, longEnd;
    std::atomic<int> running = 2;
    std::thread shortCopy([&] {
        shortEnd = RunSaveHelperAsNobody(dir, shortRows);
        --running;
    });
    std::thread longCopy([&] {
        longEnd = RunSaveHelperAsNobody(dir, longRows);
        --running;
    });
    const std::vector<Lines> whole{LinesOf(oldText), LinesOf(NewTableText(shortRows.rowName)),
                                   LinesOf(NewTableText(longRows.rowName))};
    int cut = 0;
    while (running > 0) {
        FileDescriptor fd(::open((dir + "stat.txt").c_str(), O_RDONLY | O_CLOEXEC));
        ::flock(fd.get(), LOCK_SH);
        const ResultsLines read = ReadResultsLines(fd.get(), kLinesRead);
        if (std::find(whole.begin(), whole.end(), read.lines) == whole.end()) ++cut;
    }
    shortCopy.join();
    longCopy.join();
    EXPECT_EQ(cut, 0) << "reads that found no whole table";
    ASSERT_TRUE(shortEnd && longEnd);
    EXPECT_EQ(shortEnd->output, "saved");
    EXPECT_EQ(longEnd->output, "saved");
}

}  // namespace
}  // namespace kuvaro

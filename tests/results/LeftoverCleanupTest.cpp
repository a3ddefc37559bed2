// A save removes the temporary files that earlier saves, killed before their
// rename, left beside the results file: only its own kind, only once stale,
// never through a link, never one that another save is still writing. Every
// other entry of the folder, and what a link there leads to, stays as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "FolderSnapshot.h"
#include "NewTable.h"
#include "OtherUser.h"
#include "ResultsDirFixture.h"
#include "ScratchFiles.h"
#include "results/FileDescriptor.h"
#include "results/StaleLeftovers.h"

namespace kuvaro {
namespace {

const std::string kOldText = "Old,5,6,,\r\n,,,,\r\n";
// The suffix is ten lower-case letters or digits. The cases keep this string's c_str(), so it must
// outlive them unchanged.
const std::string kLeftover = "stat.txt.tmp-a1b2c3d4e5";
// Stops in the middle of a row, with no line end, as a save killed while writing might leave it.
const std::string kHalfTable = "Half,1,";

// Ageing comes after the write, because writing sets the modification time to now.
void WriteOldLeftover(const std::string& path) {
    Write(path, kHalfTable);
    MakeOld(path);
}

enum class Saver { Game, Nobody };

struct LeftoverCase {
    const char* label;
    // A plain function pointer, so the lambdas below capture nothing and get the folder as their
    // argument.
    void (*prepare)(const std::string& dir);  // lays down stat.txt and what stands beside it
    Saver saver;
    const char* removed;  // the entry the save removes, relative to the folder; nullptr: none
    // The entry that must hold the new table afterwards, also relative to the folder. It differs
    // from stat.txt only where stat.txt is a link.
    const char* written = "stat.txt";
};

void PrintTo(const LeftoverCase& c, std::ostream* os) {
    *os << c.label;
}

class LeftoverTest : public ResultsDirFixture, public ::testing::WithParamInterface<LeftoverCase> {
protected:
    // Returns nullopt on success for either saver, so the test can compare both in one way. For
    // nobody, whatever the helper prints other than "saved" comes back as the error, and so does a
    // helper that did not run.
    std::optional<std::string> SaveBy(Saver saver) {
        if (saver == Saver::Nobody) {
            const std::string printed = SaveAsNobody(dir).value_or("the helper did not run");
            return printed == "saved" ? std::nullopt : std::optional(printed);
        }
        book.Table = NewTable();
        return book.Save();
    }
};

TEST_P(LeftoverTest, RemovesOnlyStaleLeftoversOfItsOwn) {
    const LeftoverCase& c = GetParam();
    if (c.saver == Saver::Nobody && (::geteuid() != 0 || !Nobody())) {
        GTEST_SKIP() << "needs root and a nobody";
    }
    c.prepare(dir);
    Snapshot before = TakeSnapshot(dir);
    // Without this check, a case that forgot to lay down its leftover would pass: erasing a
    // missing key from the snapshot does nothing, and the two would still match.
    if (c.removed) {
        ASSERT_EQ(before.count(c.removed), 1u);
    }

    EXPECT_EQ(SaveBy(c.saver), std::nullopt);

    Snapshot after = TakeSnapshot(dir);
    // If the file is gone, operator[] adds an empty entry, so the comparison fails instead of
    // reading a missing one.
    EXPECT_EQ(after[c.written].content, NewTableText());
    // The written file has been checked by content and leaves both snapshots; the removed entry
    // leaves only the first. A leftover that survived, or a new temporary file, then shows up as
    // an extra entry in the second, and anything else deleted or altered shows up as a difference
    // too.
    before.erase(c.written);
    after.erase(c.written);
    if (c.removed) before.erase(c.removed);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, LeftoverTest,
    ::testing::Values(LeftoverCase{"StaleLeftoverIsRemoved",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       WriteOldLeftover(dir + kLeftover);
                                   },
                                   Saver::Game, kLeftover.c_str()},
                      LeftoverCase{"FreshLeftoverIsKept",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       // Not aged, which is the only difference from the case
                                       // above.
                                       Write(dir + kLeftover, kHalfTable);
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"StaleLeftoverOfAnotherUserIsKept",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       WriteOldLeftover(dir + kLeftover);
                                       // Stale and rightly named, so only its owner can keep it.
                                       OwnByNobody(dir + kLeftover);
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"LinkNamedLikeALeftoverIsKeptAndItsTargetToo",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       // The target is stale as well, so its age would not protect
                                       // it if the save went through the link.
                                       WriteOldLeftover(dir + "precious");
                                       ::symlink("precious", (dir + kLeftover).c_str());
                                       MakeOld(dir + kLeftover);
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"DirectoryNamedLikeALeftoverIsKept",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       ::mkdir((dir + kLeftover).c_str(), 0755);
                                       WriteOldLeftover(dir + kLeftover + "/inside");
                                       // Aged last, since creating the file inside has just
                                       // renewed the directory's modification time.
                                       MakeOld(dir + kLeftover);
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"PipeNamedLikeALeftoverIsKept",
                                   [](const std::string& dir) {
                                       // Opening a pipe for reading normally blocks until a writer
                                       // comes, so a save that did so here would hang. The
                                       // snapshot reads only regular files and links, and does not
                                       // open it.
                                       Write(dir + "stat.txt", kOldText);
                                       ::mkfifo((dir + kLeftover).c_str(), 0644);
                                       MakeOld(dir + kLeftover);
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"NamesOfOtherKindsAreKept",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       // Near misses of the pattern: nine or eleven characters in
                                       // place of ten, capitals, a dot, a missing suffix, "old"
                                       // for "tmp", and other names in front. All are stale, so
                                       // only the name can keep them.
                                       for (const char* name :
                                            {"stat.txt.tmp-a1b2c3d4e", "stat.txt.tmp-a1b2c3d4e5f",
                                             "stat.txt.tmp-A1B2C3D4E5", "stat.txt.tmp-a1b2c3d4e.",
                                             "stat.txt.tmp", "stat.txt.tmp-",
                                             "stat.txt.old-a1b2c3d4e5", "other.txt.tmp-a1b2c3d4e5",
                                             "xstat.txt.tmp-a1b2c3d4e5",
                                             "Stat.txt.tmp-a1b2c3d4e5"}) {
                                           WriteOldLeftover(dir + name);
                                       }
                                   },
                                   Saver::Game, nullptr},
                      LeftoverCase{"LeftoverBesideTheFileALinkLeadsToIsRemoved",
                                   [](const std::string& dir) {
                                       ::mkdir((dir + "kept").c_str(), 0755);
                                       Write(dir + "kept/results", kOldText);
                                       ::symlink("kept/results", (dir + "stat.txt").c_str());
                                       // The leftover takes its name from the link's target, not
                                       // from stat.txt. As only kept/results is left out of the
                                       // comparison, the link stat.txt must also still be a link
                                       // to the same place.
                                       WriteOldLeftover(dir + "kept/results.tmp-a1b2c3d4e5");
                                   },
                                   Saver::Game, "kept/results.tmp-a1b2c3d4e5", "kept/results"},
                      LeftoverCase{"WriteOnlyStaleLeftoverIsRemoved",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       OwnByNobody(dir + "stat.txt");
                                       // Mode 0200 lets the owner write but not read, so a save by
                                       // nobody that could open the leftover only for reading
                                       // would not get at it. Root would pass over the mode, which
                                       // is why nobody saves here.
                                       WriteOldLeftover(dir + kLeftover);
                                       ::chmod((dir + kLeftover).c_str(), 0200);
                                       OwnByNobody(dir + kLeftover);
                                       // Deleting an entry takes write permission on the folder,
                                       // not on the file.
                                       OwnByNobody(dir);
                                   },
                                   Saver::Nobody, kLeftover.c_str()},
                      LeftoverCase{"StaleLeftoverInAFolderClosedToThePlayerStaysAndTheSaveGoesOn",
                                   [](const std::string& dir) {
                                       Write(dir + "stat.txt", kOldText);
                                       // In a folder of mode 0555 nobody can neither create a
                                       // temporary file nor delete the old one. Owning stat.txt is
                                       // what still lets the new table be written.
                                       OwnByNobody(dir + "stat.txt");
                                       WriteOldLeftover(dir + kLeftover);
                                       OwnByNobody(dir + kLeftover);
                                       ::chmod(dir.c_str(), 0555);
                                   },
                                   Saver::Nobody, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// Another process holds the lock, as a save does while it writes: however
// old the file looks, it is left alone.
TEST_F(ResultsDirFixture, LockedStaleLeftoverIsKept) {
    WriteFile("stat.txt", kOldText);
    WriteOldLeftover(dir + kLeftover);
    // The first pipe tells the parent that the lock is held; the second keeps the child, and with
    // it the lock, alive until the parent has finished checking.
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child closes its copy of the release pipe's write end, or its own read below would never
    // see the end of the pipe.
    if (holder == 0) {
        ::close(release[1]);
        // Opened after the fork, so the lock belongs to the child alone: flock ties it to the open
        // file, which a descriptor opened before the fork would share with the parent.
        const int fd = ::open((dir + kLeftover).c_str(), O_RDONLY);
        if (::flock(fd, LOCK_EX) != 0) ::_exit(1);
        ::write(locked[1], "L", 1);
        // No byte is ever sent. The read returns once the parent closes its end, and leaving the
        // process drops the lock.
        char end;
        ::read(release[0], &end, 1);
        ::_exit(0);
    }
    ::close(release[0]);
    char ready;
    // Waits for the lock before saving; otherwise the save could come first and rightly remove the
    // leftover.
    ASSERT_EQ(::read(locked[0], &ready, 1), 1);

    book.Table = NewTable();
    EXPECT_EQ(book.Save(), std::nullopt);

    // Checked while the child still holds the lock, as the release pipe is closed only afterwards.
    EXPECT_EQ(ReadFile(kLeftover), kHalfTable);
    ::close(release[1]);
    ::waitpid(holder, nullptr, 0);
    ::close(locked[0]);
    ::close(locked[1]);
}

// A cleaner that takes every leftover for stale, at once, runs again and
// again while another process saves: the lock alone must keep each save's
// temporary file from it, and every save succeeds.
TEST_F(ResultsDirFixture, CleanerNeverRemovesAFileASaveIsWriting) {
    WriteFile("stat.txt", kOldText);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        ResultsBook game;
        game.ResultsDir = dir;
        game.Table = NewTable();
        // Many saves, so that the cleaner gets many chances to run between the creation of a
        // temporary file and its rename.
        for (int save = 0; save < 200; ++save) {
            // A value from Save is an error, passed on to the parent as exit status 1.
            if (game.Save()) ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    // WNOHANG makes waitpid return 0 while the saver still runs, so cleaning goes on until it ends
    // and status is filled in.
    while (::waitpid(saver, &status, WNOHANG) == 0)
        RemoveStaleLeftovers(dir + "stat.txt", std::chrono::seconds(0));
    // A saver ended by a signal fails this too, not only one that exits with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported an error";
    EXPECT_EQ(ReadFile("stat.txt"), NewTableText());
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file is left behind";
}

}  // namespace
}  // namespace kuvaro

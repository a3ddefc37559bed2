// The save under hostile conditions, one case a row: what stands in the
// results folder, who saves, what the save reports and which file it changes.
// Every other file in the folder, and any file a link there leads to, must be
// untouched, and no temporary file may be left behind.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "FolderSnapshot.h"
#include "NewTable.h"
#include "OtherUser.h"
#include "ResultsDirFixture.h"
#include "ScratchFiles.h"
#include "SmallDisk.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

// 17 bytes, so it fits within kCutAt: a save that is cut short can still put this text back under
// the same size limit.
const std::string kOldText = "Old,5,6,,\r\n,,,,\r\n";

enum class Saver {
    Game,            // this process, as root
    Nobody,          // the helper, as an unprivileged user
    NobodyCutShort,  // the same, with files limited to kCutAt bytes
    GameOnFullDisk,  // this process, the folder on a disk with no room left
};
// NewTableText() has 8 rows of 18 bytes, 144 in all. A limit of 100 lets five rows through and
// stops the write inside the sixth.
constexpr unsigned long kCutAt = 100;

// What the written file must hold afterwards: the whole new table, or the old text to the last
// byte. Nothing in between is accepted.
enum class Outcome { NewText, OldText };

struct SaveCase {
    const char* label;
    void (*prepare)(const std::string& dir);
    Saver saver;
    const char* error;    // nullptr: the save succeeds
    // For a linked results file this names the file at the end of the links. When the save fails,
    // it names the file that must still hold its old text.
    const char* written;  // the file that receives the table, relative to the folder
    Outcome outcome;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.label;
}

// The new text is built by the same function and default name as the table that is saved, so the
// comparison covers every byte.
std::string Expected(Outcome outcome) {
    switch (outcome) {
        case Outcome::NewText:
            return NewTableText();
        case Outcome::OldText:
            return kOldText;
    }
    return {};
}

class SaveCaseTest : public ResultsDirFixture, public ::testing::WithParamInterface<SaveCase> {
protected:
    // Brings both ways of saving to one form: nothing on success, otherwise the error text. The
    // helper runs as a separate process and can only report by printing.
    std::optional<std::string> SaveBy(Saver saver) {
        if (saver == Saver::Nobody || saver == Saver::NobodyCutShort) {
            // The fallback text matches no error in the cases, so a helper that did not run fails
            // the test and cannot pass for a save that was refused.
            const std::string printed =
                SaveAsNobody(dir, saver == Saver::NobodyCutShort ? kCutAt : 0)
                    .value_or("the helper did not run");
            if (printed == "saved") return std::nullopt;
            return printed;
        }
        book.Table = NewTable();
        return book.Save();
    }
};

// The order matters: mount the disk, prepare the folder, fill the disk, take the snapshot, save,
// compare.
TEST_P(SaveCaseTest, ChangesOnlyTheResultsFile) {
    const SaveCase& c = GetParam();
    const bool asNobody = c.saver == Saver::Nobody || c.saver == Saver::NobodyCutShort;
    // Only root can give files to nobody and run the helper as that user. Without root the helper
    // would run as the current user and the permission cases would mean something else.
    if (asNobody && (::geteuid() != 0 || !Nobody())) GTEST_SKIP() << "needs root and a nobody";
    // Declared at this level so that the disk outlives the save and both snapshots.
    std::optional<SmallDisk> disk;
    if (c.saver == Saver::GameOnFullDisk) {
        // Mounted before the folder is prepared, so that the old results file lies on the small
        // disk too.
        disk.emplace(dir);
        if (!disk->mounted()) GTEST_SKIP() << "no right to mount a small disk";
    }
    c.prepare(dir);
    // Filled only after the old file has its space, and before the snapshot, so the filler counts
    // as something that was already there.
    if (disk) disk->FillUp("filler");
    Snapshot before = TakeSnapshot(dir);

    const std::optional<std::string> error = SaveBy(c.saver);

    EXPECT_EQ(error, c.error ? std::optional<std::string>(c.error) : std::nullopt);
    Snapshot after = TakeSnapshot(dir);
    // This stops the test if the file is missing, since the checks below read its entry.
    ASSERT_EQ(after.count(c.written), 1u);
    EXPECT_EQ(after[c.written].content, Expected(c.outcome));
    // One case links to a file that does not exist yet, so there are no earlier permissions to
    // compare.
    if (before.count(c.written)) {
        EXPECT_EQ(after[c.written].mode, before[c.written].mode) << "keeps its permissions";
    }
    // The one file allowed to change is taken out of both snapshots. The rest must match exactly,
    // so a leftover temporary file, a changed link target or a link replaced by a file shows up
    // here.
    before.erase(c.written);
    after.erase(c.written);
    EXPECT_EQ(after, before) << "nothing else changed, nothing left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Folder, SaveCaseTest,
    ::testing::Values(SaveCase{"TemporaryNameIsALinkToAnotherFile",
                               [](const std::string& dir) {
                                   // In the first four cases the name stat.txt.tmp is already
                                   // taken. The save must succeed without using, following or
                                   // removing what stands there.
                                   Write(dir + "stat.txt", kOldText);
                                   // Opening stat.txt.tmp for writing would follow the link and
                                   // overwrite this file, which the comparison of snapshots would
                                   // show.
                                   Write(dir + "other", "another file");
                                   ::chmod((dir + "other").c_str(), 0600);
                                   ::symlink("other", (dir + "stat.txt.tmp").c_str());
                               },
                               Saver::Game, nullptr, "stat.txt", Outcome::NewText},
                      SaveCase{"TemporaryNameIsADanglingLink",
                               [](const std::string& dir) {
                                   // Writing through this link would create its target, and the
                                   // new name would appear in the second snapshot.
                                   Write(dir + "stat.txt", kOldText);
                                   ::symlink("made-through-the-link",
                                             (dir + "stat.txt.tmp").c_str());
                               },
                               Saver::Game, nullptr, "stat.txt", Outcome::NewText},
                      SaveCase{"TemporaryNameIsAHardLinkToAnotherFile",
                               [](const std::string& dir) {
                                   // A hard link is no link to follow but the same file under a
                                   // second name, so a check for symbolic links would not notice
                                   // it.
                                   Write(dir + "stat.txt", kOldText);
                                   Write(dir + "other", "another file");
                                   ::link((dir + "other").c_str(), (dir + "stat.txt.tmp").c_str());
                               },
                               Saver::Game, nullptr, "stat.txt", Outcome::NewText},
                      SaveCase{"TemporaryNameIsADirectory",
                               [](const std::string& dir) {
                                   // A directory can be neither opened for writing nor replaced by
                                   // renaming a file over it.
                                   Write(dir + "stat.txt", kOldText);
                                   ::mkdir((dir + "stat.txt.tmp").c_str(), 0755);
                               },
                               Saver::Game, nullptr, "stat.txt", Outcome::NewText},
                      SaveCase{"FolderNotWritableButTheFileIs",
                               [](const std::string& dir) {
                                   // In a folder of mode 0555 nobody can create no temporary file
                                   // and rename none into place, so the new text has to go into
                                   // the existing file. Root would pass these checks, hence the
                                   // helper.
                                   Write(dir + "stat.txt", kOldText);
                                   OwnByNobody(dir + "stat.txt");
                                   ::chmod(dir.c_str(), 0555);
                               },
                               Saver::Nobody, nullptr, "stat.txt", Outcome::NewText},
                      SaveCase{"FolderNotWritableAndTheWriteFailsPartWay",
                               [](const std::string& dir) {
                                   // As above, but the write stops at 100 of 144 bytes with error
                                   // 27, EFBIG on Linux. By then the file has been changed in
                                   // place, and the old text must be back when the save returns.
                                   Write(dir + "stat.txt", kOldText);
                                   OwnByNobody(dir + "stat.txt");
                                   ::chmod(dir.c_str(), 0555);
                               },
                               Saver::NobodyCutShort, "I/O error 27", "stat.txt", Outcome::OldText},
                      SaveCase{"FolderNotWritableAndTheFileWriteOnly",
                               [](const std::string& dir) {
                                   // Mode 0200 lets the owner write the file but not read it, so
                                   // its old text could not be kept for putting back. The save
                                   // must refuse before it changes anything.
                                   Write(dir + "stat.txt", kOldText);
                                   OwnByNobody(dir + "stat.txt");
                                   ::chmod((dir + "stat.txt").c_str(), 0200);
                                   ::chmod(dir.c_str(), 0555);
                               },
                               Saver::Nobody, "File access denied", "stat.txt", Outcome::OldText},
                      SaveCase{"FolderNotWritableNorTheFile",
                               [](const std::string& dir) {
                                   // The file stays with root here, so nobody can write neither to
                                   // it nor to the folder.
                                   Write(dir + "stat.txt", kOldText);
                                   ::chmod(dir.c_str(), 0555);
                               },
                               Saver::Nobody, "File access denied", "stat.txt", Outcome::OldText},
                      SaveCase{"ReadOnlyFileInAWritableFolder",
                               [](const std::string& dir) {
                                   // Renaming over a file needs write permission on the folder
                                   // only, so a plain replacement would succeed here. The save
                                   // must respect the file's own mode of 0444 and refuse.
                                   Write(dir + "stat.txt", kOldText);
                                   OwnByNobody(dir + "stat.txt");
                                   ::chmod((dir + "stat.txt").c_str(), 0444);
                                   OwnByNobody(dir);
                               },
                               Saver::Nobody, "File access denied", "stat.txt", Outcome::OldText},
                      SaveCase{"ResultsFileIsALinkToAnotherFolder",
                               [](const std::string& dir) {
                                   ::mkdir((dir + "kept").c_str(), 0755);
                                   // The file gets mode 0640, so a replacement created with common
                                   // default permissions would fail the check on the mode. The
                                   // link in the results folder must remain a link.
                                   Write(dir + "kept/results", kOldText);
                                   ::chmod((dir + "kept/results").c_str(), 0640);
                                   ::symlink("kept/results", (dir + "stat.txt").c_str());
                               },
                               Saver::Game, nullptr, "kept/results", Outcome::NewText},
                      SaveCase{"ResultsFileIsALinkToALink",
                               [](const std::string& dir) {
                                   // Two steps to the file, one relative and one absolute,
                                   // starting from a name with a capital letter: finding the name
                                   // and following the links have to work together.
                                   Write(dir + "results", kOldText);
                                   ::symlink("results", (dir + "middle").c_str());
                                   ::symlink((dir + "middle").c_str(), (dir + "Stat.txt").c_str());
                               },
                               Saver::Game, nullptr, "results", Outcome::NewText},
                      SaveCase{"ResultsFileIsALinkToAFileNotYetThere",
                               [](const std::string& dir) {
                                   ::mkdir((dir + "kept").c_str(), 0755);
                                   ::symlink("kept/results", (dir + "stat.txt").c_str());
                               },
                               Saver::Game, nullptr, "kept/results", Outcome::NewText},
                      SaveCase{"DiskFull",
                               [](const std::string& dir) { Write(dir + "stat.txt", kOldText); },
                               Saver::GameOnFullDisk, "Disk full", "stat.txt", Outcome::OldText}),
    [](const auto& info) { return std::string(info.param.label); });

// Two copies of the game save into one folder again and again while a third
// reads it: every read finds one whole table, and no save reports an error.
TEST_F(ResultsDirFixture, TwoCopiesSavingAtOnceEachSaveWhole) {
    // A whole table stands there from the start, so even a read made before the first save finds
    // one of the two texts.
    WriteFile("stat.txt", NewTableText("A"));
    std::vector<pid_t> copies;
    for (const char* name : {"A", "B"}) {
        const pid_t copy = ::fork();
        ASSERT_GE(copy, 0);
        // The child leaves through _exit on every path. Returning from here would run the rest of
        // the test in the child and then TearDown, which removes the folder the others still use.
        if (copy == 0) {
            ResultsBook game;
            game.ResultsDir = dir;
            game.Table = NewTable(name);
            for (int save = 0; save < 200; ++save) {
                // The exit status is the only report a copy gives: 1 at its first failed save, 0
                // after all 200.
                if (game.Save()) ::_exit(1);
            }
            ::_exit(0);
        }
        copies.push_back(copy);
    }
    std::vector<int> statuses;
    // Reads go on until both copies have ended, so they overlap the saves for as long as there are
    // any.
    while (statuses.size() < copies.size()) {
        // A new book each round: a load leaves rows beyond the file's lines as they were, so a
        // reused table could hide a file that was cut short.
        ResultsBook reader;
        reader.ResultsDir = dir;
        // Both names are empty, so no record is merged into what was read.
        std::string noName, nothingPending;
        EXPECT_EQ(reader.ReadResultFile({noName, nothingPending, 0, 0}), std::nullopt);
        const std::string read = ResultsFileText(reader.Table);
        // A mixture of rows from both tables equals neither text and fails here.
        EXPECT_TRUE(read == NewTableText("A") || read == NewTableText("B")) << read;
        int status = 0;
        // WNOHANG makes waitpid return at once, with 0 while both copies are still running, so
        // waiting never holds up the next read.
        if (::waitpid(-1, &status, WNOHANG) > 0) statuses.push_back(status);
    }
    for (int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported an error";
    // Either copy may have saved last; the text only has to be whole.
    const std::string last = ReadFile("stat.txt");
    EXPECT_TRUE(last == NewTableText("A") || last == NewTableText("B"));
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file is left behind";
}

// stat.txt leads to b and b leads back, so there is no file at the end. Following the links must
// stop with ELOOP and must not loop or replace one of them.
TEST_F(ResultsDirFixture, LinksThatLeadOnForeverAreReported) {
    ::symlink("b", (dir + "stat.txt").c_str());
    ::symlink("stat.txt", (dir + "b").c_str());
    book.Table = NewTable();
    EXPECT_EQ(book.Save(), "I/O error " + std::to_string(ELOOP));
    // A save that renamed its new file over the link would have left a regular file here.
    EXPECT_TRUE(fs::is_symlink(dir + "stat.txt"));
}

// Opening a pipe for writing can block until a reader comes, so the save has to look at what the
// link leads to before it writes.
TEST_F(ResultsDirFixture, LinkToSomethingThatIsNoFileIsRefused) {
    ::mkfifo((dir + "pipe").c_str(), 0644);
    ::symlink("pipe", (dir + "stat.txt").c_str());
    book.Table = NewTable();
    EXPECT_EQ(book.Save(), "File access denied");
    EXPECT_TRUE(fs::is_fifo(dir + "pipe"));
    EXPECT_TRUE(fs::is_symlink(dir + "stat.txt"));
}

// A game run as root with another user's home: a link that other user set up,
// a link to that user's file, or a folder that others may change, is neither
// read nor written, and everything there stays as it was.
struct ForeignPlace {
    const char* label;
    void (*prepare)(const std::string& dir);
};

void PrintTo(const ForeignPlace& c, std::ostream* os) {
    *os << c.label;
}

class ForeignPlaceTest : public ResultsDirFixture,
                         public ::testing::WithParamInterface<ForeignPlace> {};

TEST_P(ForeignPlaceTest, IsRefusedAndLeftAsItIs) {
    // Another user's files can only be set up by root, and the rule under test concerns a game
    // that runs as root.
    if (::geteuid() != 0 || !Nobody()) GTEST_SKIP() << "needs root and a nobody";
    GetParam().prepare(dir);
    const Snapshot before = TakeSnapshot(dir);

    // Root passes ordinary permission checks, so this error has to come from the game's own look
    // at owners and modes.
    EXPECT_EQ(Load(), "File access denied");
    // Filled so that a save which did go through would change the text and be seen below.
    book.Table = NewTable();
    EXPECT_EQ(book.Save(), "File access denied");

    // Taken after both attempts, so it covers the load and the save, and any temporary file either
    // might leave.
    EXPECT_EQ(TakeSnapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(AnotherUsers, ForeignPlaceTest,
                         ::testing::Values(ForeignPlace{"LinkOfAnotherUser",
                                                        [](const std::string& dir) {
                                                            ::mkdir((dir + "kept").c_str(), 0755);
                                                            Write(dir + "kept/results", kOldText);
                                                            ::symlink("kept/results",
                                                                      (dir + "stat.txt").c_str());
                                                            OwnByNobody(dir + "stat.txt");
                                                        }},
                                           ForeignPlace{"LinkToAnotherUsersFile",
                                                        [](const std::string& dir) {
                                                            ::mkdir((dir + "kept").c_str(), 0755);
                                                            // The reverse of the case before: the link is made
                                                            // by root, but the file it leads to belongs to
                                                            // nobody.
                                                            Write(dir + "kept/results", kOldText);
                                                            OwnByNobody(dir + "kept/results");
                                                            ::symlink("kept/results",
                                                                      (dir + "stat.txt").c_str());
                                                        }},
                                           ForeignPlace{"FolderOthersMayChange",
                                                        [](const std::string& dir) {
                                                            // The file itself stays root's. With mode 0777 on
                                                            // the folder, though, any user can remove it or put
                                                            // another in its place, so the folder alone is
                                                            // reason to refuse.
                                                            Write(dir + "stat.txt", kOldText);
                                                            ::chmod(dir.c_str(), 0777);
                                                        }}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro

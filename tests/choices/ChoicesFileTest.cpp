// The choices file saved under hostile conditions, one case a row: what
// stands in the configuration folder, who saves (root, or the unprivileged
// user nobody), what stands in the way and which file receives the choice.
// Every other entry, and whatever a link leads to, must stay as it was: a
// stale lock of an older game never holds a save, a file far too large is
// left alone, a link is followed only to the player's own file, a folder
// others may write is not trusted, and old leftovers of killed saves go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "../results/FolderSnapshot.h"
#include "../results/OtherUser.h"
#include "../results/ScratchFiles.h"
#include "app/choices/ChoicesFile.h"
#include "results/FileDescriptor.h"

namespace kuvaro {

// Shows a failed comparison as the line TroubleLine makes, with a made-up file name and no error
// number, instead of a bare enum value.
void PrintTo(ChoicesTrouble trouble, std::ostream* os) {
    *os << TroubleLine({trouble, "FILE", 0});
}

namespace {

namespace fs = std::filesystem;

// The one choice that the saves here write. kOldText has no display group, so the save has to add
// one.
const IniValues kValues{{"display/score", "true"}};
// Holds a comment and a value of another group, both of which a save must carry over unchanged.
const std::string kOldText = "; mine\n[sound]\non=false\n";
const char* const kNewText = "; mine\n[sound]\non=false\n\n[display]\nscore=true\n";
// Without older text there is no blank line before the group, unlike in kNewText.
const char* const kFreshText = "[display]\nscore=true\n";
// Relative, like the other paths here; a test puts its own root, which ends in a slash, in front.
const std::string kChoices = "config/kuvaro/kuvaro.conf";
const std::string kLeftover = "config/kuvaro/kuvaro.conf.tmp-abcde12345";

// With Root the child keeps the identity the tests run under; only Nobody makes it change user.
enum class Player { Root, Nobody };

// A file of exactly the largest size the game reads: a comment that fills it
// up, then ending.
std::string FileOfLimitSize(const std::string& ending = {}) {
    // The 1 is the line end after the comment. With the 22 bytes of "[display]\nscore=false\n" as
    // the ending, the comment has 23 bytes less than the limit, and 23 more follow it.
    std::string text(kMostChoicesBytes - ending.size() - 1, ';');
    return text + "\n" + ending;
}
// Turning false into true saves one byte. For the expected text, FileOfLimitSize makes the comment
// one semicolon longer to fill the limit again, and substr(1) takes that semicolon off, which
// leaves the comment as long as it is here.
const std::string kLimitSizeWithScore = FileOfLimitSize("[display]\nscore=false\n");
// One byte shorter.
const std::string kLimitSizeSaved = FileOfLimitSize("[display]\nscore=true\n").substr(1);

// The rows fill this by position, so the order of the fields matters, and new ones belong at the
// end with a default. The arrange functions capture nothing, since only such lambdas convert to a
// plain function pointer.
struct WriteCase {
    const char* label;
    Player player;
    const char* oldFile;  // below the root: where kOldText lies first; nullptr: nowhere
    void (*arrange)(const std::string& root);  // after config/kuvaro/ (0700, the player's)
    // What the save must report, whether or not a file changes.
    ChoicesTrouble trouble;
    const char* written;   // the file that receives the choice; nullptr: nothing changes
    const char* expected;  // what it holds then
    // The test itself then holds a lock on the folder for as long as the save runs.
    bool lockedByAnotherCopy = false;
    const char* removed = nullptr;  // an entry the save removes
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.label;
}

// The save in a child process, as nobody where asked: the trouble it met.
ChoicesTrouble SaveAs(Player player, const std::string& path, const std::string& madeBelow) {
    // The answer comes back through a pipe, which leaves the exit status free to tell whether the
    // child itself worked. A child is needed because root that has become nobody cannot turn back,
    // and the test process still has folders to compare and remove.
    int ends[2];
    if (::pipe(ends) != 0) return ChoicesTrouble::Failed;
    // Looked up before the fork and used only for Player::Nobody; the test skips those cases where
    // there is no such user.
    const auto nobody = Nobody();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // The order matters: groups first, then the group id, the user id last, because after
        // setuid the process may no longer change its groups. Clearing the extra groups keeps
        // root's from granting access.
        if (player == Player::Nobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody->gid) != 0 ||
             ::setuid(nobody->uid) != 0)) {
            ::_exit(1);
        }
        // The child leaves by _exit right after this; returning would run the remaining tests a
        // second time in the copy.
        const ChoicesTrouble trouble = WriteChoiceValues(path, kValues, madeBelow).trouble;
        ::_exit(::write(ends[1], &trouble, sizeof trouble) == sizeof trouble ? 0 : 1);
    }
    ::close(ends[1]);
    ChoicesTrouble trouble = ChoicesTrouble::Failed;
    // The parent has closed its own writing end by now. Otherwise a child that died without
    // answering would leave this read waiting forever instead of giving it zero bytes.
    const bool told = ::read(ends[0], &trouble, sizeof trouble) == sizeof trouble;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tells a save that reported Failed from a child that never came to report, which would also
    // give Failed.
    EXPECT_TRUE(told && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not run";
    return trouble;
}

class ChoicesFileTest : public ::testing::TestWithParam<WriteCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X, so it needs a string of its own that it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "kuvaro-choices-XXXXXX").native();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        // Nobody may pass through to the folders the cases lay down.
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string root;
};

// Lays out the folders, takes a snapshot, saves in a child and takes another. The changes a case
// expects are then taken out of the snapshots, and what remains must be equal.
TEST_P(ChoicesFileTest, ChangesOnlyThePlayersOwnFile) {
    const WriteCase& c = GetParam();
    // Only root can give files to another user and become that user.
    if (c.player == Player::Nobody && (::geteuid() != 0 || !Nobody())) {
        GTEST_SKIP() << "needs root and a nobody";
    }
    // Made one by one with an explicit mode, because the save judges who may write to these
    // folders.
    ASSERT_EQ(::mkdir((root + "config").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "config/kuvaro").c_str(), 0700), 0);
    if (c.player == Player::Nobody) {
        OwnByNobody(root + "config");
        OwnByNobody(root + "config/kuvaro");
    }
    if (c.oldFile) {
        const fs::path folder = fs::path(root + c.oldFile).parent_path();
        // create_directories returns true only if it made something. So a new dotfiles folder
        // changes hands, while for "roots-own" the parent is the root itself, which keeps its
        // owner.
        if (fs::create_directories(folder) && c.player == Player::Nobody) OwnByNobody(folder);
        Write(root + c.oldFile, kOldText);
        if (c.player == Player::Nobody) OwnByNobody(root + c.oldFile);
    }
    // Comes after the old file is written and owned, so that a case can link to it or change its
    // mode or owner.
    if (c.arrange) c.arrange(root);
    // Declared outside the if so that the descriptor lives on through the save.
    FileDescriptor lock;
    if (c.lockedByAnotherCopy) {
        lock = FileDescriptor(::open((root + "config/kuvaro").c_str(), O_RDONLY | O_DIRECTORY));
        // The lock belongs to this one opening of the folder. Another opening in the child
        // conflicts with it, even though the child is forked from the holder.
        ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    }
    // Taken after all the arranging, so any difference later comes from the save.
    Snapshot before = TakeSnapshot(root);
    if (c.removed) {
        // The entry must be there first, or its absence afterwards would prove nothing.
        ASSERT_EQ(before.count(c.removed), 1u);
    }

    EXPECT_EQ(SaveAs(c.player, root + kChoices, root), c.trouble);

    Snapshot after = TakeSnapshot(root);
    if (c.written) {
        EXPECT_EQ(after[c.written].content, c.expected);
        // Only the file that receives the choice leaves the comparison. When the choice goes to
        // dotfiles/kuvaro.conf, the link in config/kuvaro stays in it and must still be the same
        // link.
        before.erase(c.written);
        after.erase(c.written);
    }
    // Taken out of the earlier snapshot only, so an entry that the save failed to remove shows up
    // as a difference.
    if (c.removed) before.erase(c.removed);
    EXPECT_EQ(after, before) << "nothing else changed, nothing left behind";
}

// Many rows come in pairs that differ in one condition. A folder of mode 0777 or 0770 is refused,
// but a parent of 01777 is accepted, because its sticky bit keeps others from renaming or removing
// a folder that is not theirs. A full file that would grow is refused; one that shrinks by a byte
// is saved. The read-only file is saved as nobody, since mode bits do not stop root. The rows keep
// pointers from c_str(), so those strings must outlive the tests.
INSTANTIATE_TEST_SUITE_P(
    Folders, ChoicesFileTest,
    ::testing::Values(
        WriteCase{"NoFileYet", Player::Root, nullptr, nullptr, ChoicesTrouble::None,
                  kChoices.c_str(), kFreshText},
        WriteCase{"KeepsWhatItDoesNotSet", Player::Root, kChoices.c_str(), nullptr,
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        WriteCase{"TheUnprivilegedPlayersOwnFile", Player::Nobody, kChoices.c_str(), nullptr,
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        WriteCase{"StaleLockOfAnOlderGameOnAnotherHost", Player::Root, kChoices.c_str(),
                  [](const std::string& root) {
                      // Neither written nor removed names this file, so the snapshots also check
                      // that the save leaves it alone.
                      Write(root + kChoices + ".lock", "12345\nkuvaro\nanother-machine\n");
                  },
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        WriteCase{"StaleLockThatCannotBeRemoved", Player::Root, kChoices.c_str(),
                  [](const std::string& root) {
                      // A folder with something in it cannot be unlinked or removed by rmdir, not
                      // even by root.
                      ASSERT_EQ(::mkdir((root + kChoices + ".lock").c_str(), 0755), 0);
                      Write(root + kChoices + ".lock/inside", "");
                  },
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        WriteCase{"AnotherCopySavingAtTheSameMoment", Player::Root, kChoices.c_str(), nullptr,
                  ChoicesTrouble::Locked, nullptr, nullptr, true},
        WriteCase{"FileOver64KiB", Player::Root, nullptr,
                  [](const std::string& root) {
                      // One byte over the limit, the smallest size that must be refused.
                      Write(root + kChoices, std::string(kMostChoicesBytes + 1, ';'));
                  },
                  ChoicesTrouble::TooLarge, nullptr, nullptr},
        WriteCase{"DotfileManagersLink", Player::Nobody, "dotfiles/kuvaro.conf",
                  [](const std::string& root) {
                      ::symlink("../../dotfiles/kuvaro.conf", (root + kChoices).c_str());
                      // The link has to be the player's own too; LinkOfAnotherUser shows the
                      // refusal when it is not. Its relative target starts from config/kuvaro, so
                      // two steps up lead to the root.
                      OwnByNobody(root + kChoices);
                  },
                  ChoicesTrouble::None, "dotfiles/kuvaro.conf", kNewText},
        WriteCase{"DotfileManagersLinkToAFileNotYetThere", Player::Nobody, nullptr,
                  [](const std::string& root) {
                      // No old file is named in this row, so nothing else makes the folder. The
                      // link leads to a missing file, which the save then creates there.
                      ASSERT_EQ(::mkdir((root + "dotfiles").c_str(), 0755), 0);
                      OwnByNobody(root + "dotfiles");
                      ::symlink("../../dotfiles/kuvaro.conf", (root + kChoices).c_str());
                      OwnByNobody(root + kChoices);
                  },
                  ChoicesTrouble::None, "dotfiles/kuvaro.conf", kFreshText},
        WriteCase{"LinkToRootsFilePlantedInAnotherUsersHome", Player::Root, nullptr,
                  [](const std::string& root) {
                      Write(root + "roots-own", "secret");
                      ::chmod((root + "roots-own").c_str(), 0600);
                      ::symlink((root + "roots-own").c_str(), (root + kChoices).c_str());
                      // The link and both folders change hands while the target stays the saver's
                      // own. The expected trouble is that of the folder, not that of the link.
                      for (const std::string& name :
                           {kChoices, std::string("config/kuvaro"), std::string("config")})
                          OwnByNobody(root + name);
                  },
                  ChoicesTrouble::OpenFolder, nullptr, nullptr},
        WriteCase{"LinkOfAnotherUser", Player::Root, "roots-own",
                  [](const std::string& root) {
                      ::symlink("../../roots-own", (root + kChoices).c_str());
                      // Folders and target belong to the saver, so the owner of the link alone
                      // decides this case.
                      OwnByNobody(root + kChoices);
                  },
                  ChoicesTrouble::ForeignLink, nullptr, nullptr},
        WriteCase{"LinkToAnotherUsersFile", Player::Root, nullptr,
                  [](const std::string& root) {
                      Write(root + "theirs", kOldText);
                      // The reverse of the case above: the link is the saver's own and the target
                      // is not.
                      OwnByNobody(root + "theirs");
                      ::symlink("../../theirs", (root + kChoices).c_str());
                  },
                  ChoicesTrouble::ForeignLink, nullptr, nullptr},
        WriteCase{"LinkToRootsFileThatAnyoneMayWrite", Player::Nobody, "roots-own",
                  [](const std::string& root) {
                      ::chmod((root + "roots-own").c_str(), 0666);
                      ::lchown((root + "roots-own").c_str(), 0, 0);
                      ::symlink("../../roots-own", (root + kChoices).c_str());
                      // Mode 0666 would let nobody write to the target, yet the save is refused:
                      // the owner counts, not the permission. The lchown is needed because the
                      // test gave the old file to nobody.
                      OwnByNobody(root + kChoices);
                  },
                  ChoicesTrouble::ForeignLink, nullptr, nullptr},
        WriteCase{"FolderOthersMayWrite", Player::Nobody, kChoices.c_str(),
                  [](const std::string& root) { ::chmod((root + "config/kuvaro").c_str(), 0777); },
                  ChoicesTrouble::OpenFolder, nullptr, nullptr},
        WriteCase{"FolderASharedGroupMayWrite", Player::Nobody, kChoices.c_str(),
                  [](const std::string& root) { ::chmod((root + "config/kuvaro").c_str(), 0770); },
                  ChoicesTrouble::OpenFolder, nullptr, nullptr},
        WriteCase{"OwnFolderInAStickyFolderOthersMayWrite", Player::Nobody, kChoices.c_str(),
                  [](const std::string& root) {
                      ::lchown((root + "config").c_str(), 0, 0);
                      ::chmod((root + "config").c_str(), 01777);
                  },
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        // A file the game still reads, which the save would take past the
        // limit: the game never writes a file it would refuse at the next start.
        WriteCase{"SaveThatWouldPassTheLimit", Player::Root, nullptr,
                  [](const std::string& root) { Write(root + kChoices, FileOfLimitSize()); },
                  ChoicesTrouble::WouldBeTooLarge, nullptr, nullptr},
        WriteCase{"SaveThatKeepsToTheLimit", Player::Root, nullptr,
                  [](const std::string& root) { Write(root + kChoices, kLimitSizeWithScore); },
                  ChoicesTrouble::None, kChoices.c_str(), kLimitSizeSaved.c_str()},
        WriteCase{"StaleLeftoverOfAKilledSave", Player::Root, kChoices.c_str(),
                  [](const std::string& root) {
                      Write(root + kLeftover, "[display]\nsco");
                      // The age is all that sets this row apart from the next, where the same
                      // leftover is fresh and must stay.
                      MakeOld(root + kLeftover);
                  },
                  ChoicesTrouble::None, kChoices.c_str(), kNewText, false, kLeftover.c_str()},
        WriteCase{"FreshLeftoverOfASaveUnderWay", Player::Root, kChoices.c_str(),
                  [](const std::string& root) { Write(root + kLeftover, "[display]\nsco"); },
                  ChoicesTrouble::None, kChoices.c_str(), kNewText},
        WriteCase{
            "FolderWhereTheFileShouldBe", Player::Root, nullptr,
            [](const std::string& root) { ASSERT_EQ(::mkdir((root + kChoices).c_str(), 0700), 0); },
            ChoicesTrouble::Failed, nullptr, nullptr},
        WriteCase{"ReadOnlyFile", Player::Nobody, kChoices.c_str(),
                  [](const std::string& root) { ::chmod((root + kChoices).c_str(), 0444); },
                  ChoicesTrouble::Failed, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// The folders missing on the way are made, private to the player.
TEST(ChoicesFolderTest, MissingFoldersAreMadePrivate) {
    std::string pattern = (fs::temp_directory_path() / "kuvaro-choices-XXXXXX").native();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern + "/";
    // Runs in the test's own process, as no change of user is needed. Both config and kuvaro are
    // missing at this point.
    EXPECT_EQ(WriteChoiceValues(root + kChoices, kValues, root).trouble, ChoicesTrouble::None);
    for (const std::string& folder : {root + "config", root + "config/kuvaro"}) {
        struct stat made {};
        ASSERT_EQ(::stat(folder.c_str(), &made), 0);
        // The mask drops the file type bits. Folders made with mode 0777 under the common umask
        // 022 would show 0755 here and fail.
        EXPECT_EQ(made.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(ReadChoicesFile(root + kChoices).text, kFreshText);
    fs::remove_all(root);
}

// Folders are made in the home, never the home itself.
TEST(ChoicesFolderTest, AHomeThatIsNotThereIsNeverMade) {
    std::string pattern = (fs::temp_directory_path() / "kuvaro-choices-XXXXXX").native();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern + "/";
    // The last argument names the folder below which folders may be made, and here that folder
    // itself is missing.
    const ChoicesOutcome outcome =
        WriteChoiceValues(root + "home/" + kChoices, kValues, root + "home");
    EXPECT_EQ(outcome.trouble, ChoicesTrouble::Failed);
    EXPECT_EQ(outcome.error, ENOENT);
    // Not even a part of the path may remain after the refusal.
    EXPECT_TRUE(fs::is_empty(root));
    fs::remove_all(root);
}

}  // namespace
}  // namespace kuvaro

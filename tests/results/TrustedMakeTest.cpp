// The folders and new files the game makes for the player, one case a row:
// who makes them (root, or the unprivileged user nobody), what stands in the
// way, what the call gives and what is new afterwards. Nothing else may
// change: no folder above the one folders are made below (a home that is
// not there), none where another user's link leads or where a link of the
// player's leads outside it, and nothing in a folder another user may change.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "FolderSnapshot.h"
#include "OtherUser.h"
#include "ScratchFiles.h"
#include "results/TrustedMake.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

// Picks the user the child process runs as, and in the arranging helpers the owner of a folder or
// link.
enum class Player { Root, Nobody };
// Picks the call under test: MakeTrustedFolder or LayDownNewFile.
enum class Make { Folder, NewFile };

// The paths in a row have no leading slash, because they are appended to a root that ends in one.
struct MakeCase {
    // Also becomes the gtest case name, so it must be unique and free of spaces and punctuation.
    const char* label;
    Player player;
    // Runs in the test's own process as root, before the first snapshot, so what it lays down does
    // not count as new. A plain function pointer is enough because the lambdas below capture
    // nothing.
    void (*arrange)(const std::string& root);  // root's "home" is the player's, if it stands
    Make make;
    const char* path;              // below the root
    // An errno value, or 0 for success. MakeAs gives -1 when the child itself fails, which no row
    // expects.
    int error;                     // what the call gives
    // Folders made on the way must be listed too, or the final comparison finds them as extra
    // entries.
    std::set<std::string> made;    // the entries that are new afterwards
    // Ends in a slash and has links resolved. Rows that expect an error or make a file leave it
    // null, and the check is skipped.
    const char* folder = nullptr;  // the folder MakeTrustedFolder gives, below the root
};

void PrintTo(const MakeCase& c, std::ostream* os) {
    *os << c.label;
}

// A folder of the player's.
void MakeFolder(const std::string& root, const char* below, Player owner, mode_t mode = 0755) {
    // Parents are made as well but stay root's: for "dotfiles/data" only data is given to nobody.
    fs::create_directories(root + below);
    // Set after creation because the umask would narrow the mode, and the 0777 case needs every
    // bit.
    fs::permissions(root + below, fs::perms(mode));
    if (owner == Player::Nobody) OwnByNobody(root + below);
}

// The target is an absolute path and need not exist, which lets a case start with a link that
// leads nowhere yet.
void Link(const std::string& root, const char* below, const char* to, Player owner) {
    fs::create_symlink(root + to, root + below);
    if (owner == Player::Nobody) OwnByNobody(root + below);
}

// The call, in a child process as the player; what it gave, and the folder.
int MakeAs(const MakeCase& c, const std::string& root, std::string& folder) {
    // The child reports through this pipe as "<error> <folder>", for example "13 " for EACCES with
    // no folder. A child is needed because a process that gives up root cannot take it back, and
    // the test still needs root for cleaning up and for later rows.
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // The order matters: groups and gid can only be changed while still root, so setuid comes
        // last. Clearing the supplementary groups keeps nobody from using root's group rights.
        if (c.player == Player::Nobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody()->gid) != 0 ||
             ::setuid(Nobody()->uid) != 0)) {
            ::_exit(1);
        }
        // Stays empty for a new file, since LayDownNewFile hands back no folder.
        std::string made;
        // Both calls get the player's home as the folder below which they may make things.
        const int error = c.make == Make::Folder
                              ? MakeTrustedFolder(root + c.path, root + "home", made)
                              : LayDownNewFile(root + c.path, "new\n", root + "home");
        // The exit status tells whether the whole message went out. Leaving by _exit keeps the
        // child from running the test runner's exit handlers or flushing its copied output
        // buffers.
        const std::string told = std::to_string(error) + " " + made;
        ::_exit(::write(ends[1], told.data(), told.size()) == ssize_t(told.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    std::string told(4096, '\0');
    // The parent has closed its own writing end by now. Otherwise a child that died without
    // writing would leave this read waiting for ever. The message is short and written in one
    // call, so one read takes it whole.
    const ssize_t got = ::read(ends[0], told.data(), told.size());
    ::close(ends[0]);
    // The child is reaped before any return below, so a failed case leaves no zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    told.resize(std::size_t(got));
    // Cut at the first space only, so a folder name containing spaces stays whole. The stoi below
    // stops at that same space.
    folder = told.substr(told.find(' ') + 1);
    return std::stoi(told);
}

// Each row gets a fresh root of its own, so no case sees another's entries.
class TrustedMakeTest : public ::testing::TestWithParam<MakeCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "kuvaro-make-XXXXXX").native();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        // mkdtemp gives 0700, which would keep nobody from reaching the home inside.
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    }
    // Links are removed themselves, not followed.
    void TearDown() override { fs::remove_all(root); }

    std::string root;
};

TEST_P(TrustedMakeTest, MakesOnlyWhatThePlayerMay) {
    const MakeCase& c = GetParam();
    // Only root can give entries away and switch to another user. MakeAs also dereferences
    // Nobody() without a check.
    if (::geteuid() != 0 || !Nobody()) GTEST_SKIP() << "needs root and a nobody";
    // A failed ASSERT inside a helper only leaves that helper. This wrapper ends the test as well,
    // so no call runs on a half-built tree.
    ASSERT_NO_FATAL_FAILURE(c.arrange(root));
    const Snapshot before = TakeSnapshot(root);

    std::string folder;
    EXPECT_EQ(MakeAs(c, root, folder), c.error) << std::strerror(c.error);

    Snapshot after = TakeSnapshot(root);
    // Each expected entry is checked and then taken out, so what remains must equal the snapshot
    // from before. An entry too many, one missing or one changed all fail that single comparison.
    for (const std::string& made : c.made) {
        // Must come before the lookup below, where operator[] would insert an empty entry for a
        // missing name.
        ASSERT_EQ(after.count(made), 1u) << made << " was not made";
        const Entry entry = after[made];
        // Folders made for the player must be closed to everyone else, whatever the modes around
        // them.
        if (S_ISDIR(entry.mode)) {
            EXPECT_EQ(entry.mode & 0777, 0700u) << made;
        } else {
            EXPECT_EQ(entry.content, "new\n") << made;
        }
        after.erase(made);
    }
    EXPECT_EQ(after, before) << "nothing else is made or changed";
    if (c.folder) {
        EXPECT_EQ(folder, root + c.folder);
    }
}

// Root's own home, as the game run by root has it.
void RootsHome(const std::string& root) {
    MakeFolder(root, "home", Player::Root);
}

void NobodysHome(const std::string& root) {
    MakeFolder(root, "home", Player::Nobody);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrustedMakeTest,
    ::testing::Values(MakeCase{"MissingFoldersArePrivate",
                               Player::Nobody,
                               NobodysHome,
                               Make::Folder,
                               "home/data/kuvaro",
                               0,
                               {"home/data", "home/data/kuvaro"},
                               "home/data/kuvaro/"},
                      MakeCase{"ANewFileWithItsFolders",
                               Player::Nobody,
                               NobodysHome,
                               Make::NewFile,
                               "home/data/kuvaro/stat.txt",
                               0,
                               {"home/data", "home/data/kuvaro", "home/data/kuvaro/stat.txt"}},
                      MakeCase{"AFileThatStandsIsKept",
                               Player::Root,
                               [](const std::string& root) {
                                   RootsHome(root);
                                   // The call must give EEXIST, and the snapshots then prove that
                                   // "old\n" was not overwritten.
                                   Write(root + "home/stat.txt", "old\n");
                               },
                               Make::NewFile,
                               "home/stat.txt",
                               EEXIST,
                               {}},
                      MakeCase{"AHomeThatIsNotThereIsNeverMade",
                               Player::Root,
                               [](const std::string&) {},
                               Make::Folder,
                               "home/data/kuvaro",
                               ENOENT,
                               {}},
                      MakeCase{"TheOwnLinkToAFolderOfTheirs",
                               Player::Nobody,
                               [](const std::string& root) {
                                   NobodysHome(root);
                                   MakeFolder(root, "dotfiles/data", Player::Nobody, 0700);
                                   // Link and target both belong to nobody, so the link is
                                   // followed, and the folder handed back is the place it leads
                                   // to, not the path through home.
                                   Link(root, "home/data", "dotfiles/data", Player::Nobody);
                               },
                               Make::Folder,
                               "home/data/kuvaro",
                               0,
                               {"dotfiles/data/kuvaro"},
                               "dotfiles/data/kuvaro/"},
                      // Once in the home, a link of the player's may lead on elsewhere, and
                      // what is missing there is made too.
                      MakeCase{"TheOwnLinkOutOfTheHomeToAFolderNotYetThere",
                               Player::Nobody,
                               [](const std::string& root) {
                                   NobodysHome(root);
                                   MakeFolder(root, "dotfiles", Player::Nobody);
                                   // The link dangles at first: data and kuvaro are both made at
                                   // its far end. This works because nobody owns dotfiles and may
                                   // create entries there.
                                   Link(root, "home/data", "dotfiles/data", Player::Nobody);
                               },
                               Make::Folder,
                               "home/data/kuvaro",
                               0,
                               {"dotfiles/data", "dotfiles/data/kuvaro"},
                               "dotfiles/data/kuvaro/"},
                      MakeCase{"NothingOutsideTheHomeIsMade",
                               Player::Root,
                               RootsHome,
                               Make::Folder,
                               "elsewhere/kuvaro",
                               ENOENT,
                               {}},
                      MakeCase{"AnotherUsersLinkInTheHome",
                               Player::Root,
                               [](const std::string& root) {
                                   RootsHome(root);
                                   MakeFolder(root, "roots", Player::Root);
                                   // The target is root's own, so only the owner of the link can
                                   // be the reason for EACCES.
                                   Link(root, "home/data", "roots", Player::Nobody);
                               },
                               Make::Folder,
                               "home/data/kuvaro",
                               EACCES,
                               {}},
                      MakeCase{"RootInAnotherUsersHome",
                               Player::Root,
                               [](const std::string& root) {
                                   NobodysHome(root);
                                   MakeFolder(root, "roots", Player::Root);
                                   // Here the home is nobody's too, and root is still refused
                                   // although the folder at the end is its own.
                                   Link(root, "home/data", "roots", Player::Nobody);
                               },
                               Make::NewFile,
                               "home/data/stat.txt",
                               EACCES,
                               {}},
                      MakeCase{"TheOwnLinkToAnotherUsersFolder",
                               Player::Root,
                               [](const std::string& root) {
                                   RootsHome(root);
                                   MakeFolder(root, "theirs", Player::Nobody);
                                   // The reverse of the cases above: the link is root's own, but
                                   // the folder it leads to belongs to nobody.
                                   Link(root, "home/data", "theirs", Player::Root);
                               },
                               Make::Folder,
                               "home/data",
                               EACCES,
                               {}},
                      MakeCase{"AFolderAnyoneMayWrite",
                               Player::Nobody,
                               [](const std::string& root) {
                                   NobodysHome(root);
                                   // Nobody owns this folder, so the refusal comes from its mode,
                                   // which lets other users change what is in it.
                                   MakeFolder(root, "home/data", Player::Nobody, 0777);
                               },
                               Make::NewFile,
                               "home/data/stat.txt",
                               EACCES,
                               {}},
                      MakeCase{"AFileInTheFoldersPlace",
                               Player::Nobody,
                               [](const std::string& root) {
                                   NobodysHome(root);
                                   Write(root + "home/data", "");
                                   // Given to the player so that ownership is no obstacle and the
                                   // wrong kind of entry decides the error.
                                   OwnByNobody(root + "home/data");
                               },
                               Make::Folder,
                               "home/data",
                               ENOTDIR,
                               {}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro

// Where the game looks for its pictures and keeps its results, in the build
// folder, an unpacked folder and an installation.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "../results/FolderSnapshot.h"
#include "../results/OtherUser.h"
#include "../results/ScratchFiles.h"
#include "ScopedVariable.h"
#include "app/startup/RuntimePaths.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

// A scratch folder standing for the root of a file system.
class ScratchRoot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "kuvaro-paths-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    void makeDir(const std::string& dir) { fs::create_directories(root + dir); }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(root + name, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(root + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string root;
};

std::string EmptyRows() {
    std::string rows;
    for (int i = 0; i < 8; ++i)
        rows += ",,,,\r\n";
    return rows;
}

struct LayoutCase {
    const char* what;
    const char* pictureBeside;  // a file laid beside the program, or null
    bool shareFolder;           // prefix/share/kuvaro exists
    const char* pictureDir;     // expected, below the root
    const char* resultsDir;     // expected, below the root
    bool installed;
};

class RuntimeLayoutTest : public ScratchRoot, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RuntimeLayoutTest, FindsPicturesAndResultsWhereTheLayoutSays) {
    const LayoutCase& layout = GetParam();
    makeDir("prefix/bin");
    if (layout.pictureBeside) writeFile(std::string("prefix/bin/") + layout.pictureBeside, "BM");
    if (layout.shareFolder) makeDir("prefix/share/kuvaro");

    const RuntimePaths paths =
        RuntimePathsFor(root + "prefix/bin", {root + "home/data", root + "home"});

    EXPECT_EQ(paths.pictureDir, root + layout.pictureDir);
    EXPECT_EQ(paths.resultsDir, root + layout.resultsDir);
    EXPECT_EQ(paths.installed, layout.installed);
    // Folders are made in the player's home, or beside the program.
    EXPECT_EQ(paths.madeBelow, layout.installed ? root + "home" : root + "prefix/bin/");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RuntimeLayoutTest,
    ::testing::Values(
        LayoutCase{"BuildFolder", "bool1.bmp", false, "prefix/bin/", "prefix/bin/", false},
        LayoutCase{"OnePictureLeftBeside", "about.bmp", true, "prefix/bin/", "prefix/bin/", false},
        LayoutCase{"Installed", nullptr, true, "prefix/share/kuvaro/", "home/data/kuvaro/", true},
        LayoutCase{"NeitherReportsBeside", nullptr, false, "prefix/bin/", "prefix/bin/", false},
        LayoutCase{"OtherFilesBesideStillInstalled", "stat.txt", true, "prefix/share/kuvaro/",
                   "home/data/kuvaro/", true}),
    [](const auto& info) { return std::string(info.param.what); });

struct DataHomeCase {
    const char* what;
    const char* xdgDataHome;  // null: unset
    const char* expected;
};

class UserDataDirectoryTest : public ::testing::TestWithParam<DataHomeCase> {};

TEST_P(UserDataDirectoryTest, FollowsTheXdgBaseDirectories) {
    ScopedVariable home("HOME", "/home/player");
    ScopedVariable dataHome("XDG_DATA_HOME", GetParam().xdgDataHome);
    EXPECT_EQ(UserDataDirectory(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, UserDataDirectoryTest,
    ::testing::Values(DataHomeCase{"Unset", nullptr, "/home/player/.local/share/"},
                      DataHomeCase{"Empty", "", "/home/player/.local/share/"},
                      DataHomeCase{"Absolute", "/data/player", "/data/player/"},
                      DataHomeCase{"RelativeIsIgnored", "data", "/home/player/.local/share/"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UserDataDirectoryAgreementTest, IsTheFolderQtNamesForTheSameEnvironment) {
    ScopedVariable home("HOME", "/home/player");
    for (const char* dataHome : {static_cast<const char*>(nullptr), "/data/player"}) {
        ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(
            UserDataDirectory(),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
                "/");
    }
}

TEST(UserDataDirectoryBytesTest, KeepsTheBytesOfAHomeThatIsNotText) {
    ScopedVariable home("HOME", "/home/pl\xff\xfeyer");
    ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserDataDirectory(), "/home/pl\xff\xfeyer/.local/share/");
}

// Whether the home stands is asked at the start and kept: a home that a
// library makes later (the audio server's, the font cache's) is not the
// player's, and no folder of the game's is made in it.
TEST(HomeDecisionTest, AHomeMadeAfterTheStartKeepsNothing) {
    const std::string home = (fs::temp_directory_path() / "kuvaro-home-made-later").native();
    fs::remove_all(home);
    ScopedVariable homeVariable("HOME", home.c_str());
    ScopedVariable configHome("XDG_CONFIG_HOME", nullptr);
    ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    DecideOnTheHomeFolder();
    ASSERT_TRUE(fs::create_directory(home));

    EXPECT_EQ(ChoicesFilePath(), std::nullopt);
    EXPECT_EQ(UserDataFolder().madeBelow, "");
    fs::remove_all(home);
}

using PrepareResultsDirectoryTest = ScratchRoot;

TEST_F(PrepareResultsDirectoryTest, MakesTheMissingFoldersPrivateAndLaysDownEightEmptyRows) {
    makeDir("home");
    PrepareResultsDirectory(root + "home/.local/share/kuvaro/", root + "home");

    EXPECT_EQ(readFile("home/.local/share/kuvaro/stat.txt"), EmptyRows());
    struct stat made {};
    ASSERT_EQ(::stat((root + "home/.local/share/kuvaro").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
}

struct ExistingCase {
    const char* what;
    const char* name;
    const char* content;
};

class ExistingResultsTest : public ScratchRoot,
                            public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingResultsTest, AnExistingResultsFileIsNeverTouched) {
    makeDir("kuvaro");
    writeFile(std::string("kuvaro/") + GetParam().name, GetParam().content);

    PrepareResultsDirectory(root + "kuvaro/", root);

    EXPECT_EQ(readFile(std::string("kuvaro/") + GetParam().name), GetParam().content);
    EXPECT_EQ(std::distance(fs::directory_iterator(root + "kuvaro"), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, ExistingResultsTest,
                         ::testing::Values(ExistingCase{"Results", "stat.txt", "Ann,40,12,,\r\n"},
                                           ExistingCase{"OtherCase", "Stat.TXT", "Bob,1,2,,\r\n"},
                                           ExistingCase{"EmptyFile", "STAT.txt", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrepareResultsDirectoryTest, ALinkStandingThereIsNeverFollowed) {
    makeDir("kuvaro");
    fs::create_symlink(root + "elsewhere.txt", root + "kuvaro/stat.txt");

    PrepareResultsDirectory(root + "kuvaro/", root);

    EXPECT_FALSE(fs::exists(root + "elsewhere.txt"));
    EXPECT_TRUE(fs::is_symlink(root + "kuvaro/stat.txt"));
}

enum class Player { Root, Nobody };

// Folders owned by nobody, as another user's home holds them.
void MakeNobodysFolders(const std::string& root, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        fs::create_directories(root + folder);
        fs::permissions(root + folder, fs::perms(0755));
        OwnByNobody(root + folder);
    }
}

// A link of nobody's at below, leading to the folder root + to.
void PlantNobodysLink(const std::string& root, const char* below, const char* to) {
    fs::create_symlink(root + to, root + below);
    OwnByNobody(root + below);
}

// PrepareResultsDirectory for the data folder of the home at root + "home",
// as the player asked, in a child process.
void PrepareAs(Player player, const std::string& root) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (player == Player::Nobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody()->gid) != 0 ||
             ::setuid(Nobody()->uid) != 0)) {
            ::_exit(1);
        }
        PrepareResultsDirectory(root + "home/.local/share/kuvaro/", root + "home");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not run";
}

struct HostileCase {
    const char* what;
    Player player;
    void (*arrange)(const std::string& root);
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.what;
}

class HostileDataFolderTest : public ScratchRoot,
                              public ::testing::WithParamInterface<HostileCase> {};

// Whatever stands where the data folder would be, a folder of another user's
// or a link that leads elsewhere, nothing at all is made: not the folders,
// not the results file, neither in the home nor where a link leads.
TEST_P(HostileDataFolderTest, MakesNothingAnywhere) {
    if (::geteuid() != 0 || !Nobody()) GTEST_SKIP() << "needs root and a nobody";
    fs::permissions(root, fs::perms(0755));
    // A folder of root's that only root may write, and one anyone may write.
    fs::create_directories(root + "roots");
    fs::permissions(root + "roots", fs::perms(0755));
    fs::create_directories(root + "shared");
    fs::permissions(root + "shared", fs::perms(0777));
    ASSERT_NO_FATAL_FAILURE(GetParam().arrange(root));
    const Snapshot before = TakeSnapshot(root);

    ASSERT_NO_FATAL_FAILURE(PrepareAs(GetParam().player, root));

    EXPECT_EQ(TakeSnapshot(root), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileDataFolderTest,
    ::testing::Values(
        // Root, run with another user's home, never writes into it.
        HostileCase{"RootInAnotherUsersHome", Player::Root,
                    [](const std::string& root) {
                        MakeNobodysFolders(root, {"home", "home/.local", "home/.local/share"});
                    }},
        HostileCase{"RootAndAnotherUsersLinkOfTheDataFolder", Player::Root,
                    [](const std::string& root) {
                        MakeNobodysFolders(root, {"home", "home/.local", "home/.local/share"});
                        PlantNobodysLink(root, "home/.local/share/kuvaro", "roots");
                    }},
        HostileCase{"RootAndAnotherUsersLinkOfTheShareFolder", Player::Root,
                    [](const std::string& root) {
                        MakeNobodysFolders(root, {"home", "home/.local"});
                        PlantNobodysLink(root, "home/.local/share", "roots");
                    }},
        HostileCase{"PlayersOwnLinkToAFolderAnyoneMayWrite", Player::Nobody,
                    [](const std::string& root) {
                        MakeNobodysFolders(root, {"home", "home/.local", "home/.local/share"});
                        PlantNobodysLink(root, "home/.local/share/kuvaro", "shared");
                    }},
        HostileCase{"AHomeThatIsNotThere", Player::Root, [](const std::string&) {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kuvaro

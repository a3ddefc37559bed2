// Where the game looks for its pictures and keeps its results, in the build
// folder, an unpacked folder and an installation.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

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

    const RuntimePaths paths = RuntimePathsFor(root + "prefix/bin", root + "home/data");

    EXPECT_EQ(paths.pictureDir, root + layout.pictureDir);
    EXPECT_EQ(paths.resultsDir, root + layout.resultsDir);
    EXPECT_EQ(paths.installed, layout.installed);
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

using PrepareResultsDirectoryTest = ScratchRoot;

TEST_F(PrepareResultsDirectoryTest, MakesTheMissingFoldersPrivateAndLaysDownEightEmptyRows) {
    PrepareResultsDirectory(root + "home/.local/share/kuvaro/");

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

    PrepareResultsDirectory(root + "kuvaro/");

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

    PrepareResultsDirectory(root + "kuvaro/");

    EXPECT_FALSE(fs::exists(root + "elsewhere.txt"));
    EXPECT_TRUE(fs::is_symlink(root + "kuvaro/stat.txt"));
}

}  // namespace
}  // namespace kuvaro

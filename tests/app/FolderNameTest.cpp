// The game in a folder whose name is not valid UTF-8: its paths keep their
// bytes from the program file to the pictures, the About icon and the
// results file. The test copies its own binary into such a folder with the
// game's files and runs the copy, which starts the program there as main does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ModalCloser.h"
#include "app/startup/RuntimePaths.h"
#include "app/startup/StartUp.h"

extern char** environ;

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

// Set in the copy: the folder it should find itself in, as bytes.
constexpr const char* kExpectedFolder = "KUVARO_TEST_EXPECTED_FOLDER";
constexpr const char* kResultsLine = "Tester,5,42,,\r\n";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string EmptyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += ",,,,\r\n";
    return rows;
}

// --- What the copy does, run only inside the copy. ---

class InCopy : public ::testing::Test {
protected:
    void SetUp() override {
        const char* expected = std::getenv(kExpectedFolder);
        if (!expected) GTEST_SKIP() << "runs only in a copy made by FolderNameTest";
        folder = expected;
    }
    std::string folder;
};

TEST_F(InCopy, FindsItsPicturesAndResultsAndSavesThere) {
    const RuntimePaths paths = FindRuntimePaths();
    ASSERT_EQ(ProgramDirectory(), folder);
    EXPECT_EQ(paths.pictureDir, folder);
    EXPECT_EQ(paths.resultsDir, folder);
    ModalCloser closer;

    const std::unique_ptr<KuvaroProgram> program = KuvaroProgram::start(paths);

    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(closer.seen().empty()) << closer.seen()[0].text.toStdString();
    const auto* icon = program->FormA().findChild<QLabel*>("ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    // OK in the results dialog writes back the row it loaded, as eight rows.
    program->FormR().findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(closer.seen().empty()) << closer.seen()[0].text.toStdString();
    EXPECT_EQ(ReadBytes(folder + "stat.txt"), kResultsLine + EmptyRows(7));
}

TEST_F(InCopy, NamesAMissingPictureByItsBytes) {
    ModalCloser closer;
    const std::unique_ptr<KuvaroProgram> program = KuvaroProgram::start(FindRuntimePaths());
    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(closer.seen().size(), 1u);
    // The caption is the program file's name, which Qt cannot give here.
    EXPECT_EQ(closer.seen()[0].title, "kuvaro");
}

// --- The outer test: makes the folder, copies, runs the copy. ---

class FolderNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "kuvaro-folder-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        // Bytes 0xff and 0xfe never occur in UTF-8.
        folder = scratch + "/Kuvaro \xff\xfe folder/";
        fs::create_directory(folder);
        for (const QString& name : QStringLiteral(KUVARO_PICTURE_NAMES).split(',')) {
            fs::copy_file(std::string(KUVARO_RUNTIME_DIR) + "/" + name.toStdString(),
                          folder + name.toStdString());
        }
        std::ofstream(folder + "stat.txt", std::ios::binary) << kResultsLine;
        fs::copy_file("/proc/self/exe", folder + "kuvaro");
        fs::permissions(folder + "kuvaro", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Runs one test of the copy; its stdout and stderr go to files of the
    // scratch folder. The copy is named kuvaro, as its boxes' caption shows.
    int runCopy(const char* test) {
        const std::string program = folder + "kuvaro";
        const std::string filter = std::string("--gtest_filter=InCopy.") + test;
        const std::string setting = std::string(kExpectedFolder) + "=" + folder;
        std::vector<char*> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        environment.push_back(const_cast<char*>(setting.c_str()));
        environment.push_back(nullptr);
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                             nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (scratch + "/stdout").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (scratch + "/stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string copyOutput() const {
        return ReadBytes(scratch + "/stdout") + ReadBytes(scratch + "/stderr");
    }

    std::string scratch;
    std::string folder;
};

TEST_F(FolderNameTest, TheGameFindsItsPicturesAndItsResultsThere) {
    EXPECT_EQ(runCopy("FindsItsPicturesAndResultsAndSavesThere"), 0) << copyOutput();
    EXPECT_EQ(ReadBytes(folder + "stat.txt"), kResultsLine + EmptyRows(7));
}

TEST_F(FolderNameTest, AMissingPictureIsNamedWithTheFoldersOwnBytes) {
    fs::remove(folder + "exit.bmp");
    EXPECT_EQ(runCopy("NamesAMissingPictureByItsBytes"), 0) << copyOutput();
    const std::string report = folder + "exit.bmp: file not found.\n";
    EXPECT_NE(ReadBytes(scratch + "/stderr").find(report), std::string::npos)
        << ReadBytes(scratch + "/stderr");
}

}  // namespace
}  // namespace kuvaro

#include "RuntimePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <cerrno>
#include <vector>

#include "app/choices/UserFolders.h"
#include "results/ResultsBook.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsFileText.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

namespace {

// The pictures the scene reads at start; any one of them beside the program
// tells that it runs from its build or an unpacked folder.
constexpr std::array<const char*, 8> kScenePictures{"bool1.bmp", "bool2.bmp", "bool3.bmp",
                                                    "pole.bmp",  "next.bmp",  "demo.bmp",
                                                    "exit.bmp",  "about.bmp"};

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HoldsAnyScenePicture(const std::string& dir) {
    for (const char* name : kScenePictures) {
        if (::access((dir + name).c_str(), F_OK) == 0) return true;
    }
    return false;
}

// The folder above dir, which ends with "/": "/usr/bin/" gives "/usr/".
std::string ParentDirectory(const std::string& dir) {
    const std::size_t slash = dir.rfind('/', dir.size() >= 2 ? dir.size() - 2 : 0);
    return slash == std::string::npos ? std::string("../") : dir.substr(0, slash + 1);
}

// /proc/self/exe names the program file itself, whatever link or relative
// path started it, and gives its bytes untouched.
std::string ProgramFilePath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return {buffer.data(), std::size_t(length)};
        buffer.resize(buffer.size() * 2);
    }
}

// Each missing folder of the path is made private to the player, as the XDG
// base directories ask.
void MakeDirectories(const std::string& dir) {
    for (std::size_t slash = dir.find('/', 1); slash != std::string::npos;
         slash = dir.find('/', slash + 1)) {
        const std::string prefix = dir.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace

RuntimePaths RuntimePaths::Beside(const std::string& programDir) {
    const std::string dir = WithSlash(programDir);
    return {dir, dir, dir, false};
}

std::string ProgramDirectory() {
    const std::string program = ProgramFilePath();
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos) return program.substr(0, slash + 1);
    // Without /proc, Qt's own view of it; exact for every name that is valid text.
    return WithSlash(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

std::string UserDataDirectory() {
    // Without any home, as the game always did: under the root.
    return WithSlash(XdgFolder("XDG_DATA_HOME", ".local/share").value_or("/.local/share"));
}

RuntimePaths RuntimePathsFor(const std::string& programDir, const std::string& userDataDir) {
    const RuntimePaths beside = RuntimePaths::Beside(programDir);
    if (HoldsAnyScenePicture(beside.pictureDir)) return beside;
    const std::string shared = ParentDirectory(beside.pictureDir) + "share/kuvaro/";
    if (!IsDirectory(shared)) return beside;
    return {shared, WithSlash(userDataDir) + "kuvaro/", beside.programDir, true};
}

void PrepareResultsDirectory(const std::string& resultsDir) {
    MakeDirectories(resultsDir);
    // Created exclusively: another copy of the game starting at the same moment
    // keeps its file, and a link standing there is never followed. A file that
    // cannot be made is left for the first load to report.
    if (!FindResultsFile(resultsDir)) {
        CreateNewFile(resultsDir + kResultsFileName, ResultsFileText(ResultsTable{}));
    }
}

RuntimePaths FindRuntimePaths() {
    const RuntimePaths paths = RuntimePathsFor(ProgramDirectory(), UserDataDirectory());
    if (paths.installed) PrepareResultsDirectory(paths.resultsDir);
    return paths;
}

}  // namespace kuvaro

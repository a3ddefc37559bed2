#include "RuntimePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <vector>

#include "results/ResultsBook.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsFileText.h"
#include "results/TrustedMake.h"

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

}  // namespace

RuntimePaths RuntimePaths::Beside(const std::string& programDir) {
    const std::string dir = WithSlash(programDir);
    return {dir, dir, dir, false, dir};
}

std::string ProgramDirectory() {
    const std::string program = ProgramFilePath();
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos) return program.substr(0, slash + 1);
    // Without /proc, Qt's own view of it; exact for every name that is valid text.
    return WithSlash(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

PlayerFolder UserDataFolder() {
    // Without any home, as the game always did: under the root.
    PlayerFolder data =
        XdgFolder("XDG_DATA_HOME", ".local/share").value_or(PlayerFolder{"/.local/share", ""});
    data.path = WithSlash(data.path);
    return data;
}

std::string UserDataDirectory() {
    return UserDataFolder().path;
}

RuntimePaths RuntimePathsFor(const std::string& programDir, const PlayerFolder& userData) {
    const RuntimePaths beside = RuntimePaths::Beside(programDir);
    if (HoldsAnyScenePicture(beside.pictureDir)) return beside;
    const std::string shared = ParentDirectory(beside.pictureDir) + "share/kuvaro/";
    if (!IsDirectory(shared)) return beside;
    return {shared, WithSlash(userData.path) + "kuvaro/", beside.programDir, true,
            userData.madeBelow};
}

void PrepareResultsDirectory(const std::string& resultsDir, const std::string& madeBelow) {
    std::string folder;
    if (MakeTrustedFolder(resultsDir, madeBelow, folder) != 0) return;
    // Created exclusively: another copy of the game starting at the same moment
    // keeps its file, and a link standing there is never followed. A file that
    // cannot be made is left for the first load to report.
    if (!FindResultsFile(folder)) {
        LayDownNewFile(folder + kResultsFileName, ResultsFileText(ResultsTable{}), madeBelow);
    }
}

RuntimePaths FindRuntimePaths() {
    const RuntimePaths paths = RuntimePathsFor(ProgramDirectory(), UserDataFolder());
    if (paths.installed) PrepareResultsDirectory(paths.resultsDir, paths.madeBelow);
    return paths;
}

}  // namespace kuvaro

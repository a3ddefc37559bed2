#include "app/choices/UserFolders.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvaro {

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || !IsAbsolute(entry.pw_dir)) {
        return std::nullopt;
    }
    return std::string(entry.pw_dir);
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::optional<std::string> HomeFolderName() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return std::string(home);
    // Looked up once: the account's home does not change while the game runs,
    // and the lookup may ask a directory service.
    static const std::optional<std::string> accountHome = AccountHome();
    return accountHome;
}

bool HomeStands(const std::string& home) {
    // Never destroyed: the saving thread may ask while the program ends.
    static std::mutex* const mutex = new std::mutex;
    static std::map<std::string, bool>* const decided = new std::map<std::string, bool>;
    const std::lock_guard lock(*mutex);
    return decided->try_emplace(home, IsFolder(home)).first->second;
}

void DecideOnTheHomeFolder() {
    if (const std::optional<std::string> home = HomeFolderName()) HomeStands(*home);
}

std::optional<PlayerFolder> XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (IsAbsolute(value)) return PlayerFolder{WithoutTrailingSlashes(value), "/"};
    const std::optional<std::string> home = HomeFolderName();
    if (!home) return std::nullopt;
    const std::string homeFolder = WithoutTrailingSlashes(*home);
    return PlayerFolder{homeFolder + "/" + fallback, HomeStands(*home) ? homeFolder : ""};
}

std::optional<PlayerFolder> ChoicesFilePlace() {
    std::optional<PlayerFolder> config = XdgFolder("XDG_CONFIG_HOME", ".config");
    // A home is never made: one that does not stand (an account's
    // /nonexistent) has no room for the choices.
    if (!config || config->madeBelow.empty()) return std::nullopt;
    config->path = (config->path == "/" ? std::string() : config->path) + "/kuvaro/kuvaro.conf";
    return config;
}

std::optional<std::string> ChoicesFilePath() {
    const std::optional<PlayerFolder> place = ChoicesFilePlace();
    if (!place) return std::nullopt;
    return place->path;
}

}  // namespace kuvaro

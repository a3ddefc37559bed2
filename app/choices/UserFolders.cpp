#include "app/choices/UserFolders.h"

#include <cstdlib>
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

std::optional<std::string> XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (IsAbsolute(value)) return WithoutTrailingSlashes(value);
    const std::optional<std::string> home = HomeFolderName();
    if (!home) return std::nullopt;
    return WithoutTrailingSlashes(*home) + "/" + fallback;
}

std::optional<std::string> ChoicesFilePath() {
    const std::optional<std::string> config = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (!config) return std::nullopt;
    // A home is never made: one that does not stand (an account's
    // /nonexistent) has no room for the choices.
    if (!IsAbsolute(std::getenv("XDG_CONFIG_HOME")) && !IsFolder(*HomeFolderName())) {
        return std::nullopt;
    }
    return (*config == "/" ? std::string() : *config) + "/kuvaro/kuvaro.conf";
}

}  // namespace kuvaro

#include "results/StaleLeftovers.h"

#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/FileDescriptor.h"
#include "results/PathParts.h"
#include "results/UniqueFile.h"

namespace kuvaro {

namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

Folder OpenFolderOf(const std::string& path) {
    return Folder(::opendir(FolderOf(path).c_str()));
}

// The names are gathered first, so that nothing is removed from the folder
// while it is being read.
std::vector<std::string> NamesOfLeftovers(DIR* folder, std::string_view baseName) {
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsUniqueNameFor(baseName, entry->d_name)) names.emplace_back(entry->d_name);
    }
    return names;
}

bool IsStaleFileOfOurs(const struct stat& status, std::chrono::seconds minimumAge) {
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return false;
    return status.st_mtime <= std::time(nullptr) - minimumAge.count();
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Opened only to be locked, which either way of opening allows: a temporary
// file takes the permissions of the results file, which may be write-only.
FileDescriptor OpenToLock(int dirFd, const std::string& name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor fd(::openat(dirFd, name.c_str(), O_RDONLY | kFlags));
    if (!fd.valid() && errno == EACCES) {
        fd = FileDescriptor(::openat(dirFd, name.c_str(), O_WRONLY | kFlags));
    }
    return fd;
}

// Looked at before it is opened (opening a pipe or a device may act on it),
// opened without following a link, locked without waiting, and removed only
// while its name still stands for the file locked.
void RemoveIfStale(int dirFd, const std::string& name, std::chrono::seconds minimumAge) {
    struct stat named {};
    if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!IsStaleFileOfOurs(named, minimumAge)) return;
    const FileDescriptor fd = OpenToLock(dirFd, name);
    struct stat opened {};
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !SameFile(opened, named)) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    struct stat again {};
    if (::fstatat(dirFd, name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (SameFile(again, opened)) ::unlinkat(dirFd, name.c_str(), 0);
}

}  // namespace

void RemoveStaleLeftovers(const std::string& path, std::chrono::seconds minimumAge) {
    const Folder folder = OpenFolderOf(path);
    if (!folder) return;
    for (const std::string& name : NamesOfLeftovers(folder.get(), BaseNameOf(path))) {
        RemoveIfStale(::dirfd(folder.get()), name, minimumAge);
    }
}

}  // namespace kuvaro

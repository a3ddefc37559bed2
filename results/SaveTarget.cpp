#include "results/SaveTarget.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace kuvaro {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinksFollowed = 40;

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int RefusalOf(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EACCES;
}

// For reading and writing where it may be read, for writing alone where not.
FileDescriptor OpenForWriting(const std::string& path, bool& readable) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor fd(::open(path.c_str(), O_RDWR | kFlags));
    readable = fd.valid();
    if (!readable && errno == EACCES) fd = FileDescriptor(::open(path.c_str(), O_WRONLY | kFlags));
    return fd;
}

}  // namespace

int FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) return 0;
        std::error_code error;
        const std::string link = std::filesystem::read_symlink(target, error).native();
        if (error) return error.value();
        target = !link.empty() && link.front() == '/' ? link : DirectoryOf(target) + link;
    }
    return ELOOP;
}

int OpenSaveTarget(const std::string& path, SaveTarget& target) {
    if (const int error = FollowLinks(path, target.path); error != 0) return error;
    // Looked at before it is opened: opening a pipe or a device may block or
    // act on the device.
    struct stat status {};
    if (::lstat(target.path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(status.st_mode)) return RefusalOf(status.st_mode);

    FileDescriptor fd = OpenForWriting(target.path, target.readable);
    if (!fd.valid()) return errno;
    // Whatever was opened must still be a regular file.
    if (::fstat(fd.get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return RefusalOf(status.st_mode);
    target.existing = std::move(fd);
    target.mode = status.st_mode & 0777;
    return 0;
}

}  // namespace kuvaro

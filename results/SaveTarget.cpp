#include "results/SaveTarget.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "results/TrustedPath.h"

namespace kuvaro {

namespace {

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

int OpenSaveTarget(const std::string& path, SaveTarget& target) {
    if (const int error = FollowTrustedLinks(path, target.path); error != 0) return error;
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

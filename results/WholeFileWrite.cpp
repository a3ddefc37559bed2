#include "results/WholeFileWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvaro {

namespace {

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(const std::string& from, int fd) {
    struct stat status {};
    if (::stat(from.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::fchmod(fd, status.st_mode & 07777);
    }
}

// Writes text into the open temporary file and closes it.
int FillAndClose(int fd, std::string_view text) {
    int error = WriteAll(fd, text);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Makes the rename itself last through a power cut. Best effort: the new file
// is already complete, so a directory that cannot be flushed changes nothing.
void FlushDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int WriteWholeFile(const std::string& path, const std::string& temporaryPath,
                   std::string_view text) {
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    CopyPermissions(path, fd);
    int error = FillAndClose(fd, text);
    if (error == 0 && ::rename(temporaryPath.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporaryPath.c_str());
        return error;
    }
    FlushDirectoryOf(path);
    return 0;
}

}  // namespace kuvaro

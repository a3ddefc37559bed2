#include "results/WholeFileWrite.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/InPlaceWrite.h"
#include "results/PathParts.h"
#include "results/SaveTarget.h"
#include "results/StaleLeftovers.h"
#include "results/UniqueFile.h"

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

int WriteAndFlush(int fd, std::string_view text) {
    if (const int error = WriteAll(fd, text); error != 0) return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes the rename itself last through a power cut. Best effort: the new file
// is already complete, so a directory that cannot be flushed changes nothing.
void FlushDirectoryOf(const std::string& path) {
    FileDescriptor fd(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

// The refusals of a folder that takes no new file.
bool FolderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM;
}

// The new file stays open, and so locked, until it is renamed: a later save
// cleaning up leftovers leaves it alone while it is written. It is flushed
// before the rename, so that the close after has nothing left to report.
int WriteBesideAndRename(SaveTarget& target, FileDescriptor fd, const std::string& temporaryPath,
                         std::string_view text) {
    // The new file keeps the permissions of the one it replaces.
    if (target.existing.valid()) ::fchmod(fd.get(), target.mode);
    target.existing.reset();
    int error = WriteAndFlush(fd.get(), text);
    if (error == 0 && ::rename(temporaryPath.c_str(), target.path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporaryPath.c_str());
        return error;
    }
    fd.reset();
    FlushDirectoryOf(target.path);
    return 0;
}

}  // namespace

int CreateNewFile(const std::string& path, std::string_view text) {
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) return errno;
    const int error = WriteAll(fd.get(), text);
    const int closeError = fd.close();
    return error != 0 ? error : closeError;
}

int WriteWholeFile(const std::string& path, std::string_view text) {
    SaveTarget target;
    if (const int error = OpenSaveTarget(path, target); error != 0) return error;
    // Before the new file is made, so that on a disk that leftovers fill up
    // their room is free again.
    RemoveStaleLeftovers(target.path);
    std::string temporaryPath;
    int error = 0;
    FileDescriptor fd = CreateUniqueFileBeside(target.path, temporaryPath, error);
    if (fd.valid()) return WriteBesideAndRename(target, std::move(fd), temporaryPath, text);
    if (target.existing.valid() && FolderRefusesNewFiles(error)) {
        // The old bytes are read to be kept; a file that may be written but
        // not read could not be put back after a failure, and is refused.
        if (!target.readable) return EACCES;
        return WriteInPlace(std::move(target.existing), text);
    }
    return error;
}

}  // namespace kuvaro

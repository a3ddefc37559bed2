#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/ResultsLines.h"
#include "results/TrustedPath.h"

namespace kuvaro {

namespace {

// Only a regular file is read: a pipe or a device could block or never end.
int RegularFileError(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EACCES;
    return 0;
}

}  // namespace

ResultsLines ReadResultsFile(const std::string& path, std::size_t maxLines) {
    std::string target;
    if (const int error = FollowTrustedLinks(path, target); error != 0) return {{}, error};
    // Non-blocking so that opening a pipe cannot hang before it is refused.
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return {{}, errno};
    ResultsLines result;
    if (const int error = RegularFileError(fd); error != 0) {
        result.error = error;
    } else {
        result = ReadResultsLines(fd, maxLines);
    }
    ::close(fd);
    return result;
}

}  // namespace kuvaro

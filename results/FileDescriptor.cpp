#include "results/FileDescriptor.h"

#include <cerrno>

namespace kuvaro {

int FileDescriptor::close() {
    const int fd = std::exchange(fd_, -1);
    if (fd < 0) return 0;
    // Linux releases the descriptor even when close reports an error, so it is
    // never retried.
    return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace kuvaro

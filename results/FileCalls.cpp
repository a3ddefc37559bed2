/*
 * Hands each call straight to the system function of the same name, with its result and errno
 * untouched. Short counts and interrupted calls are therefore the caller's to handle.
 */
#include "results/FileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kuvaro {

int FileCalls::Flock(int fd, int operation) {
    return ::flock(fd, operation);
}

ssize_t FileCalls::Pread(int fd, void* buffer, std::size_t count, off_t offset) {
    return ::pread(fd, buffer, count, offset);
}

int FileCalls::Fallocate(int fd, int mode, off_t offset, off_t length) {
    return ::fallocate(fd, mode, offset, length);
}

ssize_t FileCalls::Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}

int FileCalls::Ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int FileCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::Close(int fd) {
    return ::close(fd);
}

FileCalls& SystemFileCalls() {
    // Made at the first call and shared by all callers; it holds no state.
    static FileCalls system;
    return system;
}

}  // namespace kuvaro

#pragma once

#include <cstddef>

#include <sys/types.h>

namespace kuvaro {

// The system calls of the in-place save, behind one seam: the game makes the
// system's own; a test makes any one of them fail, or stop short, to show that
// no failure at any point costs the old table. Each behaves as the call of its
// name: -1 with errno on failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Flock(int fd, int operation);
    virtual ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset);
    virtual int Fallocate(int fd, int mode, off_t offset, off_t length);
    virtual ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset);
    virtual int Ftruncate(int fd, off_t length);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
};

// The calls as the system makes them.
FileCalls& SystemFileCalls();

}  // namespace kuvaro

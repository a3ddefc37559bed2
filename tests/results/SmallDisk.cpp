#include "SmallDisk.h"

#include <sched.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "results/FileDescriptor.h"

namespace kuvaro {

SmallDisk::SmallDisk(std::string dir) : dir_(std::move(dir)) {
    if (::unshare(CLONE_NEWNS) != 0) return;
    // The new mount stays in this namespace and never reaches the system's.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    mounted_ = ::mount("kuvaro-small-disk", dir_.c_str(), "tmpfs", 0, "size=16k,mode=0700") == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
}

void SmallDisk::FillUp(const std::string& fillerName) {
    FileDescriptor fd(::open((dir_ + fillerName).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    const std::string block(512, 'f');
    while (fd.valid() && ::write(fd.get(), block.data(), block.size()) > 0) {
    }
    // What a block did not fit is taken byte by byte.
    while (fd.valid() && ::write(fd.get(), "f", 1) > 0) {
    }
}

}  // namespace kuvaro

#include "results/UniqueFile.h"

#include <cerrno>
#include <chrono>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvaro {

namespace {

constexpr int kTries = 100;
constexpr int kRandomLetters = 10;
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::mt19937_64& Generator() {
    // Seeded apart in every process and thread, so that two copies of the game
    // saving at once draw different names.
    thread_local std::mt19937_64 generator(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<uint64_t>(::getpid()) << 32));
    return generator;
}

std::string RandomLetters() {
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters(kRandomLetters, ' ');
    for (char& letter : letters)
        letter = kLetters[pick(Generator())];
    return letters;
}

// Locks the new file for as long as it is open: a cleaner of leftovers leaves
// a locked file alone. A cleaner that found the file unlocked in the moment
// before (one whose clock calls a new file old) may have removed its name;
// such a file is given up for another name. Where the file system has no
// locks, the file's age alone keeps it from the cleaners.
bool LockedAndStillNamed(const FileDescriptor& fd) {
    while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat status {};
    return ::fstat(fd.get(), &status) == 0 && status.st_nlink > 0;
}

}  // namespace

FileDescriptor CreateUniqueFileBeside(const std::string& path, std::string& createdPath,
                                      int& error) {
    error = EEXIST;
    for (int attempt = 0; attempt < kTries && error == EEXIST; ++attempt) {
        createdPath = path + std::string(kTemporaryMark) + RandomLetters();
        // O_EXCL refuses any name that exists, a link or a dangling link included.
        FileDescriptor fd(::open(createdPath.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!fd.valid()) {
            error = errno;
        } else if (LockedAndStillNamed(fd)) {
            error = 0;
            return fd;
        }
    }
    createdPath.clear();
    return FileDescriptor();
}

bool IsUniqueNameFor(std::string_view baseName, std::string_view name) {
    if (name.size() != baseName.size() + kTemporaryMark.size() + kRandomLetters) return false;
    if (name.substr(0, baseName.size()) != baseName) return false;
    name.remove_prefix(baseName.size());
    if (name.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    name.remove_prefix(kTemporaryMark.size());
    return name.find_first_not_of(kLetters) == std::string_view::npos;
}

}  // namespace kuvaro

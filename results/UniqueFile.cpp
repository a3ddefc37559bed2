#include "results/UniqueFile.h"

#include <cerrno>
#include <chrono>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace kuvaro {

namespace {

constexpr int kTries = 100;
constexpr int kRandomLetters = 10;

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
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters(kRandomLetters, ' ');
    for (char& letter : letters)
        letter = kLetters[pick(Generator())];
    return letters;
}

}  // namespace

FileDescriptor CreateUniqueFileBeside(const std::string& path, std::string& createdPath,
                                      int& error) {
    error = EEXIST;
    for (int attempt = 0; attempt < kTries && error == EEXIST; ++attempt) {
        createdPath = path + ".tmp-" + RandomLetters();
        // O_EXCL refuses any name that exists, a link or a dangling link included.
        FileDescriptor fd(::open(createdPath.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.valid()) {
            error = 0;
            return fd;
        }
        error = errno;
    }
    createdPath.clear();
    return FileDescriptor();
}

}  // namespace kuvaro

#include "app/choices/ChoicesFile.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/FileDescriptor.h"
#include "results/FileErrorText.h"
#include "results/PathParts.h"
#include "results/ResultsLines.h"
#include "results/TrustedPath.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

namespace {

constexpr std::chrono::milliseconds kLockRetry{10};

ChoicesOutcome OutcomeOf(const TrustedPath& place, const std::string& path) {
    switch (place.refusal) {
        case PathRefusal::OpenFolder:
            return {ChoicesTrouble::OpenFolder, place.where, 0};
        case PathRefusal::ForeignLink:
            return {ChoicesTrouble::ForeignLink, place.where, 0};
        case PathRefusal::None:
            break;
    }
    if (place.error != 0) return {ChoicesTrouble::Failed, path, place.error};
    return {};
}

// Reads at most one byte beyond the limit: enough to tell a file that grew
// past it after it was looked at.
ChoicesText ReadAtMost(int fd, const std::string& path) {
    ChoicesText read;
    read.text.resize(kMostChoicesBytes + 1);
    std::size_t got = 0;
    while (got < read.text.size()) {
        const ssize_t chunk = ::read(fd, read.text.data() + got, read.text.size() - got);
        if (chunk < 0 && errno == EINTR) continue;
        if (chunk < 0) return {{ChoicesTrouble::Failed, path, errno}, {}};
        if (chunk == 0) break;
        got += static_cast<std::size_t>(chunk);
    }
    if (got > kMostChoicesBytes) return {{ChoicesTrouble::TooLarge, path, 0}, {}};
    read.text.resize(got);
    // A byte 26 ends the text, as a save written in place may leave one.
    read.text.resize(std::min(read.text.find(kEndOfFile), read.text.size()));
    return read;
}

// Only a regular file is read, and never one larger than the limit; it is
// opened without waiting and without following a link.
ChoicesText ReadFileAt(const TrustedPath& place) {
    if (!place.exists) return {};
    const FileDescriptor fd(
        ::open(place.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) return {};
        return {{ChoicesTrouble::Failed, place.path, errno}, {}};
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return {{ChoicesTrouble::Failed, place.path, errno}, {}};
    if (!S_ISREG(status.st_mode)) return {{ChoicesTrouble::Failed, place.path, EACCES}, {}};
    if (static_cast<std::size_t>(status.st_size) > kMostChoicesBytes) {
        return {{ChoicesTrouble::TooLarge, place.path, 0}, {}};
    }
    return ReadAtMost(fd.get(), place.path);
}

// Two copies of the game saving at once take turns, so that neither loses
// the other's change. The lock is the kernel's, on the folder: it goes with
// the process that holds it, so no lock is ever left behind. Where the file
// system has no locks, the save goes on without.
FileDescriptor LockFolder(const std::string& folder, std::chrono::milliseconds patience,
                          bool& locked) {
    locked = false;
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return fd;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return fd;
        if (std::chrono::steady_clock::now() >= giveUp) {
            locked = true;
            return fd;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    return fd;
}

}  // namespace

std::string TroubleLine(const ChoicesOutcome& outcome) {
    const std::string thisRunOnly = "kuvaro: your choices hold for this run only: ";
    switch (outcome.trouble) {
        case ChoicesTrouble::None:
            return {};
        case ChoicesTrouble::NoHome:
            return thisRunOnly + "there is no home folder to keep them in";
        case ChoicesTrouble::OpenFolder:
            return thisRunOnly + "another user may change " + outcome.where;
        case ChoicesTrouble::ForeignLink:
            return thisRunOnly + outcome.where + " is a link of another user's or to another " +
                   "user's file";
        case ChoicesTrouble::TooLarge:
            return thisRunOnly + outcome.where + " is over 64 KiB, too large to be the game's, " +
                   "and is left as it is";
        case ChoicesTrouble::WouldBeTooLarge:
            return thisRunOnly + "saving them would take " + outcome.where +
                   " over 64 KiB, too large to be the game's, so it is left as it is";
        case ChoicesTrouble::Locked:
            return "kuvaro: another copy of the game was saving your choices in " + outcome.where +
                   "; your change is saved with the next one";
        case ChoicesTrouble::Failed:
            return "kuvaro: cannot keep your choices in " + outcome.where + ": " +
                   FileErrorText(outcome.error);
    }
    return {};
}

bool KeepsChoicesInThisRunOnly(ChoicesTrouble trouble) {
    return trouble == ChoicesTrouble::NoHome || trouble == ChoicesTrouble::OpenFolder ||
           trouble == ChoicesTrouble::ForeignLink || trouble == ChoicesTrouble::TooLarge;
}

ChoicesText ReadChoicesFile(const std::string& path) {
    const TrustedPath place = FindTrustedPath(path, MissingFolders::Leave());
    if (!place.usable()) return {OutcomeOf(place, path), {}};
    return ReadFileAt(place);
}

ChoicesOutcome WriteChoiceValues(const std::string& path, const IniValues& values,
                                 const std::string& madeBelow,
                                 std::chrono::milliseconds lockPatience) {
    const TrustedPath place = FindTrustedPath(path, MissingFolders::MakeBelow(madeBelow));
    if (!place.usable()) return OutcomeOf(place, path);
    // A folder on the way is missing and not to be made: the home is gone.
    if (place.path.empty()) return {ChoicesTrouble::Failed, path, ENOENT};
    bool locked = false;
    const FileDescriptor lock = LockFolder(FolderOf(place.path), lockPatience, locked);
    if (locked) return {ChoicesTrouble::Locked, place.path, 0};
    const ChoicesText old = ReadFileAt(place);
    if (!old.outcome.fine()) return old.outcome;
    const std::string text = WithIniValues(old.text, values);
    if (place.exists && text == old.text) return {};
    // A file the next start would refuse to read would lose every choice.
    if (text.size() > kMostChoicesBytes) return {ChoicesTrouble::WouldBeTooLarge, place.path, 0};
    if (const int error = WriteWholeFile(place.path, text); error != 0) {
        return {ChoicesTrouble::Failed, place.path, error};
    }
    return {};
}

}  // namespace kuvaro

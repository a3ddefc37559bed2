/*
 * Keeps finished games on disk as a history file and a folder of replay files. KeepGame runs the
 * whole sequence: it makes the folder, takes a lock on it, writes the replay, reads the history,
 * appends the entry, bounds the list, writes it back and only then deletes replays. This order
 * matters, because a kill between steps may leave a spare replay but does not delete one that the
 * history on disk still needs. BoundHistory consults the results table so that games behind its
 * rows outlive the limit.
 */
#include "results/HistoryStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/FileDescriptor.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsLines.h"
#include "results/StaleLeftovers.h"
#include "results/StringOnPar.h"
#include "results/TrustedMake.h"
#include "results/TrustedPath.h"
#include "results/UniqueFile.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

namespace {

constexpr std::string_view ReplaySuffix = ".kuvaro-replay";
constexpr int ResultsRowsShown = 8;

// Line i of the file becomes row i + 1, so row 0 stays blank and the rows match the 1..8 that
// BoundHistory goes through.
ResultsTable ReadTable(const std::string& resultsDir) {
    ResultsTable table;
    const ResultsLines read = ReadResultsFile(ResultsFilePath(resultsDir), ResultsRowsShown);
    for (std::size_t i = 0; i < read.lines.size(); ++i)
        table[i + 1] = SplitResultsLine(read.lines[i]);
    return table;
}

std::string ReadWhole(int fd, int& error) {
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal before any byte arrived is no failure, so the read is made again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            return {};
        }
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
        // One byte beyond the largest history tells a larger file.
        if (text.size() > LargestHistoryFile) return text;
    }
}

// lstat looks at the name itself, so a link that leads nowhere counts as taken. So does a name
// whose lookup fails with anything but ENOENT.
bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// A free name in the folder: the entry's own, or with -2, -3... before the suffix.
std::string FreeReplayPath(const std::string& folder, const HistoryEntry& entry) {
    // The suffix is left out here so that a number can go before it, as in
    // 2026-12-18_06-30-04_bonus-250-2.kuvaro-replay.
    const std::string name = ReplayFileName(entry, "");
    std::string path = folder + name + std::string(ReplaySuffix);
    for (int n = 2; Exists(path) && n < 1000; ++n)
        path = folder + name + "-" + std::to_string(n) + std::string(ReplaySuffix);
    return path;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool OldEnough(const std::string& path) {
    struct stat status {};
    // Anything that cannot be examined, is no regular file or belongs to another user counts as
    // not old enough, and so is not deleted. A link is judged as a link, not by its target.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (status.st_uid != ::geteuid()) return false;
    const auto changed = std::chrono::system_clock::from_time_t(status.st_mtime);
    return std::chrono::system_clock::now() - changed >= kLeftoverAge;
}

// Replay files of games the history no longer holds, and what killed saves
// left: only once they are a few minutes old, so that the replay another
// copy of the game has just written, and not yet named in the history, stays.
void RemoveReplaysNotIn(const std::string& folder, const GameHistory& history) {
    std::set<std::string, std::less<>> named;
    for (const HistoryEntry& entry : history)
        if (!entry.Replay.empty()) named.insert(entry.Replay);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    // The names are collected before anything is unlinked, since readdir need not give a steady
    // listing of a folder that changes meanwhile.
    std::vector<std::string> names;
    while (const dirent* found = ::readdir(dir))
        names.emplace_back(found->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::size_t suffix = name.find(ReplaySuffix);
        if (suffix == std::string::npos || name[0] == '.') continue;
        const std::string replayName = name.substr(0, suffix + ReplaySuffix.size());
        // Text after the suffix means this is not a finished replay. It is treated as a leftover
        // only if the name fits the pattern of a unique name for that replay.
        if (name != replayName) {
            if (IsUniqueNameFor(replayName, name)) RemoveStaleLeftovers(folder + replayName);
            continue;
        }
        if (!named.contains(name) && OldEnough(folder + name)) ::unlink((folder + name).c_str());
    }
}

// Deletes at once, without the age test of RemoveReplaysNotIn: these replays were named in the
// history, so they are not another copy's fresh, unnamed files. A replay that a kept entry also
// names stays.
void RemoveReplaysOf(const std::string& folder, const GameHistory& taken, const GameHistory& kept) {
    for (const HistoryEntry& entry : taken) {
        if (entry.Replay.empty() || !EndsWith(entry.Replay, ReplaySuffix)) continue;
        const bool stillNamed = std::any_of(kept.begin(), kept.end(), [&](const HistoryEntry& k) {
            return k.Replay == entry.Replay;
        });
        if (!stillNamed) ::unlink((folder + entry.Replay).c_str());
    }
}

}  // namespace

std::string HistoryFilePath(const std::string& resultsDir) {
    return resultsDir + HistoryFileName;
}

std::string ReplayFileName(const HistoryEntry& entry, std::string_view suffix) {
    std::string date = HistoryDate(entry.Date);
    // 2026-12-18T06:30:04Z as 2026-12-18_06-30-04: no colon, which some
    // file systems and file managers take badly.
    date.pop_back();
    // With the final Z already gone, only the T and the colons are left to replace.
    std::replace(date.begin(), date.end(), 'T', '_');
    std::replace(date.begin(), date.end(), ':', '-');
    return date + "_bonus-" + std::to_string(entry.Bonus) + std::string(suffix);
}

bool GaveResultsRow(const HistoryEntry& entry, const ResultsRow& row) {
    // Blank table rows have an empty name, so without this test an entry with no name could be
    // compared with them. The numbers are compared as text, so a row holding "007" does not match
    // 7.
    return !entry.Name.empty() && row.name == entry.Name &&
           row.bonus == std::to_string(entry.NameBonus) &&
           row.seconds == std::to_string(entry.NameSeconds);
}

GameHistory BoundHistory(GameHistory& history, const ResultsTable& table, std::size_t latest) {
    if (history.size() <= latest) return {};
    // Indexes below older must earn their place through a table row. With 1003 games and latest
    // 1000, older is 3, so games 0 to 2 are checked and the rest stay. Both lists keep the
    // oldest-first order.
    const std::size_t older = history.size() - latest;
    GameHistory kept;
    GameHistory taken;
    for (std::size_t i = 0; i < history.size(); ++i) {
        bool keep = i >= older;
        for (int row = 1; row <= ResultsRowsShown && !keep; ++row)
            keep = GaveResultsRow(history[i], table[static_cast<std::size_t>(row)]);
        (keep ? kept : taken).push_back(std::move(history[i]));
    }
    history = std::move(kept);
    return taken;
}

HistoryFileReading ReadHistoryFile(const std::string& resultsDir) {
    std::string path;
    if (const int error = FollowTrustedLinks(HistoryFilePath(resultsDir), path); error != 0)
        return {{}, error == ENOENT ? 0 : error};
    // O_NONBLOCK keeps the open from hanging on a pipe. The type is then checked on the open
    // descriptor, so the file examined is the one that is read.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) return {{}, errno == ENOENT ? 0 : errno};
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return {{}, errno};
    if (!S_ISREG(status.st_mode)) return {{}, S_ISDIR(status.st_mode) ? EISDIR : EACCES};
    int error = 0;
    const std::string text = ReadWhole(fd.get(), error);
    if (error != 0) return {{}, error};
    return {ParseHistory(text), 0};
}

KeptGame KeepGame(const std::string& resultsDir, HistoryEntry entry,
                  const std::vector<uint8_t>& replay, std::size_t latest) {
    KeptGame kept;
    std::string folder;
    // Made only inside a results folder that stands, as every folder the
    // game makes.
    if (const int error = MakeTrustedFolder(resultsDir + ReplaysFolderName, resultsDir, folder);
        error != 0)
        return {{}, error, resultsDir + ReplaysFolderName, HistoryTrouble::None};
    // Another copy of the game keeping a game at the same moment waits here,
    // so that neither history loses the other's game.
    FileDescriptor turn(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The lock belongs to this open descriptor, so turn has to live until the method returns:
    // reading, extending and writing the history must fall within one turn. If the folder cannot
    // be opened, the game is kept without waiting.
    if (turn.valid()) ::flock(turn.get(), LOCK_EX);

    const std::string replayPath = FreeReplayPath(folder, entry);
    const std::string_view bytes(reinterpret_cast<const char*>(replay.data()), replay.size());
    // A replay that cannot be written does not stop the game from entering the history; the error
    // is remembered and reported at the end.
    if (const int error = WriteWholeFile(replayPath, bytes); error != 0) {
        kept.error = error;
        kept.where = replayPath;
    } else {
        kept.replayPath = replayPath;
        // The history stores the name relative to the folder. Paths are joined here without a
        // separator, so folder has to end with "/".
        entry.Replay = replayPath.substr(folder.size());
    }

    HistoryFileReading read = ReadHistoryFile(resultsDir);
    if (read.error != 0 || read.reading.trouble != HistoryTrouble::None) {
        kept.trouble = read.reading.trouble;
        // An earlier replay error stays the one reported, unless the history has trouble, since
        // where must then name the history file. Returning here leaves that file untouched and
        // deletes no replay.
        if (kept.error == 0 || kept.trouble != HistoryTrouble::None) {
            kept.error = read.error;
            kept.where = HistoryFilePath(resultsDir);
        }
        return kept;
    }
    GameHistory history = std::move(read.reading.history);
    history.push_back(std::move(entry));
    const GameHistory taken = BoundHistory(history, ReadTable(resultsDir), latest);
    if (const int error = WriteWholeFile(HistoryFilePath(resultsDir), HistoryText(history));
        error != 0) {
        if (kept.error == 0) {
            kept.error = error;
            kept.where = HistoryFilePath(resultsDir);
        }
        return kept;
    }
    // Runs only after the new history is written. If deletion came first, a failed write would
    // leave the old history naming replays that are gone.
    RemoveReplaysOf(folder, taken, history);
    RemoveReplaysNotIn(folder, history);
    return kept;
}

}  // namespace kuvaro

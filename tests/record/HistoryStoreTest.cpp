// Keeping games on the disk: the replay file and the history's line, the
// bound with its replay files removed, and the places the game must not
// write: a folder that is not there, another user's link, a folder others
// may change, a history of a newer version.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HistoryFolder.h"
#include "RandomPlay.h"
#include "app/history/GameKeeper.h"
#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"
#include "results/HistoryStore.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t>& SomeReplay() {
    static const std::vector<uint8_t> bytes = ReplayFileBytes(PlayAtRandom(3, 300).front().record);
    return bytes;
}

TEST(HistoryStore, KeepsTheReplayAndTheGamesLine) {
    HistoryFolder folder;
    const HistoryEntry game = SomeGame(1'800'000'000, 24);

    const KeptGame kept = KeepGame(folder.dir(), game, SomeReplay());

    ASSERT_TRUE(kept.fine()) << kept.error << " at " << kept.where;
    EXPECT_EQ(folder.replayFiles(),
              std::vector<std::string>{"2027-01-15_08-00-00_bonus-24.kuvaro-replay"});
    EXPECT_EQ(kept.replayPath, folder.replays() + "2027-01-15_08-00-00_bonus-24.kuvaro-replay");
    const HistoryFileReading read = ReadHistoryFile(folder.dir());
    ASSERT_EQ(read.reading.history.size(), 1u);
    HistoryEntry expected = game;
    expected.Replay = "2027-01-15_08-00-00_bonus-24.kuvaro-replay";
    EXPECT_EQ(read.reading.history[0], expected);
    const ReplayFileReading replay = ReadReplayFile(kept.replayPath);
    EXPECT_EQ(replay.reading.refusal, ReplayRefusal::None);
    // The folder is the player's alone.
    struct stat status {};
    ASSERT_EQ(::stat(folder.replays().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(HistoryStore, TwoGamesOfTheSameSecondKeepTwoReplays) {
    HistoryFolder folder;
    KeepGame(folder.dir(), SomeGame(1'800'000'000, 24), SomeReplay());
    KeepGame(folder.dir(), SomeGame(1'800'000'000, 24), SomeReplay());
    EXPECT_EQ(folder.replayFiles(),
              (std::vector<std::string>{"2027-01-15_08-00-00_bonus-24-2.kuvaro-replay",
                                        "2027-01-15_08-00-00_bonus-24.kuvaro-replay"}));
    EXPECT_EQ(ReadHistoryFile(folder.dir()).reading.history.size(), 2u);
}

// The bound: a game that leaves the history takes its replay file along;
// one that holds a row of the results table stays.
TEST(HistoryStore, GamesBeyondTheBoundGoWithTheirReplays) {
    HistoryFolder folder;
    ASSERT_EQ(::mkdir(folder.replays().c_str(), 0700), 0);
    HistoryEntry named = SomeGame(1'700'000'000, 99);
    named.Name = "Ann";
    named.NameBonus = 99;
    named.NameSeconds = 61;
    folder.write("stat.txt", "Ann,99,61,,\r\n");
    KeepGame(folder.dir(), named, SomeReplay(), 3);
    for (int i = 1; i <= 4; ++i)
        KeepGame(folder.dir(), SomeGame(1'700'000'000 + i * 100, i), SomeReplay(), 3);

    const GameHistory history = ReadHistoryFile(folder.dir()).reading.history;
    std::vector<int32_t> bonuses;
    for (const HistoryEntry& entry : history)
        bonuses.push_back(entry.Bonus);
    EXPECT_EQ(bonuses, (std::vector<int32_t>{99, 2, 3, 4}));
    EXPECT_EQ(folder.replayFiles().size(), 4u);
    for (const HistoryEntry& entry : history)
        EXPECT_TRUE(fs::exists(folder.replays() + entry.Replay)) << entry.Replay;
}

// A replay file of no game of the history (a save killed before it wrote
// the history) goes once it is a few minutes old; a young one stays, as it
// may be another copy's that is still to name it.
TEST(HistoryStore, OldReplaysOfNoGameGo) {
    HistoryFolder folder;
    ASSERT_EQ(::mkdir(folder.replays().c_str(), 0700), 0);
    folder.write("replays/old.kuvaro-replay", "x");
    folder.write("replays/young.kuvaro-replay", "x");
    folder.write("replays/notes.txt", "mine");
    const timespec old[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder.replays() + "old.kuvaro-replay").c_str(), old, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder.replays() + "notes.txt").c_str(), old, 0), 0);

    KeepGame(folder.dir(), SomeGame(1'800'000'000, 1), SomeReplay());

    EXPECT_EQ(folder.replayFiles(),
              (std::vector<std::string>{"2027-01-15_08-00-00_bonus-1.kuvaro-replay", "notes.txt",
                                        "young.kuvaro-replay"}));
}

TEST(HistoryStore, AHistoryOfANewerVersionIsLeftAsItIs) {
    HistoryFolder folder;
    const std::string newer = "Kuvaro history 2\nwhatever it holds\n";
    folder.write("history.txt", newer);
    const KeptGame kept = KeepGame(folder.dir(), SomeGame(1'800'000'000, 1), SomeReplay());
    EXPECT_EQ(kept.trouble, HistoryTrouble::NewerVersion);
    EXPECT_EQ(kept.where, folder.dir() + "history.txt");
    EXPECT_EQ(folder.read("history.txt"), newer);
    EXPECT_NE(KeepingTroubleLine(kept, true), "");
}

TEST(HistoryStore, NothingIsMadeWhereTheResultsFolderIsMissing) {
    HistoryFolder folder;
    const std::string missing = folder.dir() + "gone/";
    const KeptGame kept = KeepGame(missing, SomeGame(1'800'000'000, 1), SomeReplay());
    EXPECT_EQ(kept.error, ENOENT);
    EXPECT_FALSE(fs::exists(missing));
}

std::optional<uid_t> NobodysId() {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return std::nullopt;
    return nobody->pw_uid;
}

// replays/ as another user's link: never followed, even by a game run as
// root, and the folder it leads to is not written.
TEST(HistoryStore, AnotherUsersLinkIsNotFollowed) {
    const std::optional<uid_t> nobody = NobodysId();
    if (!nobody || ::geteuid() != 0) GTEST_SKIP() << "needs root and the user nobody";
    HistoryFolder folder;
    HistoryFolder elsewhere;
    ASSERT_EQ(::symlink(elsewhere.dir().c_str(),
                        folder.replays().substr(0, folder.replays().size() - 1).c_str()),
              0);
    ASSERT_EQ(
        ::lchown(folder.replays().substr(0, folder.replays().size() - 1).c_str(), *nobody, *nobody),
        0);

    const KeptGame kept = KeepGame(folder.dir(), SomeGame(1'800'000'000, 1), SomeReplay());

    EXPECT_EQ(kept.error, EACCES);
    EXPECT_TRUE(fs::is_empty(elsewhere.dir()));
    EXPECT_FALSE(fs::exists(folder.dir() + "history.txt"));
}

// A replays/ folder that others may write: whatever stands in it could be
// swapped at any moment.
TEST(HistoryStore, AFolderOthersMayChangeIsNotWritten) {
    HistoryFolder folder;
    ASSERT_EQ(::mkdir(folder.replays().c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.replays().c_str(), 0777), 0);
    const KeptGame kept = KeepGame(folder.dir(), SomeGame(1'800'000'000, 1), SomeReplay());
    EXPECT_EQ(kept.error, EACCES);
    EXPECT_TRUE(folder.replayFiles().empty());
}

// A folder the game may not write is the results file's too, which says so
// where the results show; a full disk or a history of a newer version is
// told on the standard error.
TEST(HistoryStore, TroubleIsToldOnceWhereTheResultsDoNotTellIt) {
    EXPECT_EQ(KeepingTroubleLine({{}, EACCES, "/games/kuvaro/replays", HistoryTrouble::None}, true),
              "");
    EXPECT_EQ(
        KeepingTroubleLine({{}, ENOENT, "/nohome/kuvaro/replays", HistoryTrouble::None}, true), "");
    EXPECT_EQ(KeepingTroubleLine({{}, ENOSPC, "/data/history.txt", HistoryTrouble::None}, true),
              "kuvaro: this game could not be kept in /data/history.txt: Disk full");
    EXPECT_EQ(
        KeepingTroubleLine({{}, 0, "/data/history.txt", HistoryTrouble::NewerVersion}, true),
        "kuvaro: /data/history.txt is no history of this version of the game and is left as it "
        "is");
    EXPECT_EQ(KeepingTroubleLine({}, false),
              "kuvaro: this game's record does not play back; it is kept all the same");
    EXPECT_EQ(KeepingTroubleLine({}, true), "");
}

// The keeper, as the program runs it: the games the live recorder finishes
// reach the disk on the keeper's thread.
TEST(GameKeeper, KeepsEveryGameHandedOver) {
    HistoryFolder folder;
    std::vector<bool> playedBack;
    std::mutex mutex;
    {
        GameKeeper keeper(folder.dir(), [&](const KeptGame& kept, bool playsBack) {
            const std::lock_guard lock(mutex);
            EXPECT_TRUE(kept.fine());
            playedBack.push_back(playsBack);
        });
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            for (FilmedGame& game : PlayAtRandom(seed, 1000))
                keeper.Keep(std::move(game.record));
        }
        ASSERT_TRUE(keeper.Finish(std::chrono::seconds(20)));
    }
    const GameHistory history = ReadHistoryFile(folder.dir()).reading.history;
    EXPECT_EQ(history.size(), playedBack.size());
    EXPECT_GT(history.size(), 1u);
    EXPECT_EQ(folder.replayFiles().size(), history.size());
    for (const bool played : playedBack)
        EXPECT_TRUE(played);
}

}  // namespace
}  // namespace kuvaro

/*
 * Takes finished games from the recorder and keeps them on a background thread. The recorder's
 * callback leads to Keep, which queues the record and starts the thread the first time; Run then
 * takes the records in order, plays each back, writes it and reports. The queue and its flags live
 * in Shared, which the keeper and the thread own together, so either may go first. Finish lets a
 * caller wait, for a limited time, until the queue is worked off.
 */
#include "app/history/GameKeeper.h"

#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"
#include "results/FileErrorText.h"

namespace kuvaro {

// The mutex guards the queue and the three flags. resultsDir and report are set before the thread
// can start and not changed after, so Run reads them without the lock.
struct GameKeeper::Shared {
    std::string resultsDir;
    Report report;
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable idle;
    std::deque<GameRecord> waiting;
    // True while a record has left the queue but is not yet kept; without it Finish would take an
    // empty queue for finished work.
    bool keeping = false;
    bool stopping = false;
    bool started = false;
};

namespace {

int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t WallSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

HistoryEnd HistoryEndOf(GameEnd end) {
    switch (end) {
        case GameEnd::GameOver:
            return HistoryEnd::GameOver;
        case GameEnd::NewGame:
            return HistoryEnd::NewGame;
        case GameEnd::Unfinished:
            return HistoryEnd::Unfinished;
    }
    return HistoryEnd::Unfinished;
}

// A results folder the player may not write, or that is not there (no
// home): the game keeps no results there either, and says so where the
// results are shown; the history says nothing more.
bool ResultsFolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

}  // namespace

std::string KeepingTroubleLine(const KeptGame& kept, bool playsBack) {
    // History trouble comes first and hides the other two. A refused folder falls through, so
    // EACCES with a record that does not play back still gives the playback line.
    if (kept.trouble != HistoryTrouble::None) {
        return "kuvaro: " + kept.where +
               " is no history of this version of the game and is left as it is";
    }
    if (kept.error != 0 && !ResultsFolderRefuses(kept.error))
        return "kuvaro: this game could not be kept in " + kept.where + ": " +
               FileErrorText(kept.error);
    if (!playsBack) return "kuvaro: this game's record does not play back; it is kept all the same";
    return {};
}

HistoryEntry HistoryEntryOf(const GameRecord& record) {
    const GameOutcome& outcome = record.Outcome;
    HistoryEntry entry;
    entry.Date = record.StartedAt;
    entry.End = HistoryEndOf(outcome.End);
    entry.Bonus = outcome.Bonus;
    entry.Seconds = outcome.Seconds;
    entry.RingsCut = outcome.RingsCut;
    entry.Shifts = outcome.Shifts;
    entry.Figures = outcome.Figures;
    entry.Name = outcome.Name;
    entry.NameBonus = outcome.NameBonus;
    entry.NameSeconds = outcome.NameSeconds;
    return entry;
}

GameKeeper::GameKeeper(std::string resultsDir, Report report)
    : shared_(std::make_shared<Shared>()),
      recorder_(SteadyMilliseconds, WallSeconds,
                [this](GameRecord&& record) { Keep(std::move(record)); }) {
    shared_->resultsDir = std::move(resultsDir);
    shared_->report = std::move(report);
}

GameKeeper::~GameKeeper() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->work.notify_all();
}

void GameKeeper::Keep(GameRecord&& record) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->waiting.push_back(std::move(record));
        if (!shared_->started) {
            // Set under the lock, so that the keeper starts one thread at most.
            shared_->started = true;
            // The thread holds the shared state: it may outlive the keeper.
            std::thread([shared = shared_] { Run(shared); }).detach();
        }
    }
    shared_->work.notify_one();
}

bool GameKeeper::Finish(std::chrono::milliseconds within) {
    std::unique_lock lock(shared_->mutex);
    // True at once when nothing was handed over, false when the time runs out.
    return shared_->idle.wait_for(lock, within,
                                  [this] { return shared_->waiting.empty() && !shared_->keeping; });
}

void GameKeeper::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->work.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        // Stopping alone does not end the thread: with two games waiting, both are kept before it
        // returns.
        if (shared->waiting.empty()) return;
        GameRecord record = std::move(shared->waiting.front());
        shared->waiting.pop_front();
        shared->keeping = true;
        // The slow work runs unlocked, so Keep can queue another game meanwhile.
        lock.unlock();
        const bool playsBack = !CheckRecord(record).failure;
        const KeptGame kept =
            KeepGame(shared->resultsDir, HistoryEntryOf(record), ReplayFileBytes(record));
        // Runs before keeping is cleared, so Finish returns true only after the report is made. It
        // may also run after the keeper is gone.
        if (shared->report) shared->report(kept, playsBack);
        lock.lock();
        shared->keeping = false;
        shared->idle.notify_all();
    }
}

}  // namespace kuvaro

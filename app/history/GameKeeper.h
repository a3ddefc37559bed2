#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game/record/GameRecord.h"
#include "game/record/LiveRecorder.h"
#include "results/GameHistory.h"
#include "results/HistoryStore.h"

namespace kuvaro {

// What keeping a game ran into, as one line of the game's English for the
// standard error; empty when nothing did, or when the results folder may not
// be written or is not there (the results file meets that too, and tells of
// it where the results are shown). Each kind of trouble has its own line, so
// that a run tells each once.
std::string KeepingTroubleLine(const KeptGame& kept, bool playsBack);

// The history's entry of a recorded game.
HistoryEntry HistoryEntryOf(const GameRecord& record);

// Keeps every game the live game's recorder finishes: its replay file in
// replays/ and its line in the history, beside the results file (see
// HistoryStore.h). The file work runs on a thread of its own, so the
// window's thread hands a finished game over and goes on at once; the first
// game kept starts the thread.
//
// Before it is kept, each record is played back through the rules: a record
// that does not give its own outcome again is still kept (the player's game
// is the player's), and the trouble is told.
class GameKeeper {
public:
    // How keeping a game went, told on the keeping thread: the KeptGame of
    // the files, and whether the record played back to its own outcome.
    using Report = std::function<void(const KeptGame& kept, bool playsBack)>;

    GameKeeper(std::string resultsDir, Report report);
    // Does not wait for a game still being kept: that goes on, and the
    // thread ends after it.
    ~GameKeeper();
    GameKeeper(const GameKeeper&) = delete;
    GameKeeper& operator=(const GameKeeper&) = delete;

    // The recorder to turn on in the live game (Game::setRecorder); it hands
    // each game it finishes to Keep. Steady time from the system's steady
    // clock, dates from its wall clock.
    LiveRecorder& recorder() { return recorder_; }

    // A finished game; the record is moved, nothing is copied.
    void Keep(GameRecord&& record);
    // Waits until every game handed over is kept, for at most within.
    // Whether they all are.
    bool Finish(std::chrono::milliseconds within);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    LiveRecorder recorder_;
};

}  // namespace kuvaro

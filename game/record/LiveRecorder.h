#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "EventStream.h"
#include "GameRecord.h"
#include "GameTally.h"
#include "game/GameRecorder.h"

namespace kuvaro {

// Records the live game, one game after another, as it is played: the owner
// of the main window's game turns it on with Game::setRecorder, right after
// the first game has started (or at any moment no input is under way).
//
// A record begins at the first input that reaches a game, with a snapshot of
// the game as that input finds it, and ends when the game does. Each event
// appends a few bytes to room reserved when the record began, so a key or a
// tick allocates nothing and touches no file; the finished record is handed
// to whoever keeps it (see GameKeeper), on the thread that played it.
//
// Kept are the games that were played: those with a key, and those that
// ended by themselves. A game left without a key (the program started and
// closed again, the demo watched and left) is not.
class LiveRecorder : public GameRecorder {
public:
    // Milliseconds of a steady clock, and seconds since 1970 of the wall's.
    using SteadyClock = std::function<int64_t()>;
    using WallClock = std::function<int64_t()>;
    using Recorded = std::function<void(GameRecord&& record)>;

    // Room for about an hour and a half of play; a longer game grows it.
    static constexpr std::size_t ReservedEventBytes = 128 * 1024;

    LiveRecorder(SteadyClock steady, WallClock wall, Recorded recorded);

    // The program ends during a game: it is kept, unfinished.
    void closeUnfinished(const Game& game);
    // Whether a game is being recorded now.
    bool recording() const { return state_ == State::Recording; }
    // The bytes of the game recorded so far.
    std::size_t eventBytes() const { return record_.Events.size(); }

    // GameRecorder
    void keyDown(const Game& game, uint16_t key, bool control, bool autoRepeat) override;
    void tick(const Game& game, GameTimer timer) override;
    void menuCommand(const Game& game, MenuCommand command) override;
    void applicationInactive(const Game& game) override;
    void randomDrawn(int32_t value) override;
    void fullScreenAnswered(bool fullScreen) override;
    void dialogClosed(const Game& game, GameDialog dialog) override;
    void gameOver(const Game& game) override;
    void gameClosed(const Game& game, GameEnd end) override;
    void gameBegins() override;
    void ringCut() override;
    void pileShifted() override;
    void figureSpawned() override;

private:
    enum class State { Waiting, Recording, Closed };

    // The time since the event timed before, beginning the record first if
    // the game has none yet. False when no record is under way.
    bool input(const Game& game, int64_t& afterUnits);
    void begin(const Game& game);
    void finish(const Game& game, GameEnd end);

    SteadyClock steady_;
    WallClock wall_;
    Recorded recorded_;
    State state_ = State::Waiting;
    GameRecord record_;
    EventWriter events_{record_.Events};
    GameTally tally_;
    int64_t lastUnit_ = 0;  // of RecordTimeUnitMs
    bool keyPressed_ = false;
};

}  // namespace kuvaro

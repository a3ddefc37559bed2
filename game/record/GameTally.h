#pragma once

#include "GameRecord.h"
#include "game/GameRecorder.h"

namespace kuvaro {

class Game;

// Works out a game's outcome from what the rules tell a recorder: the live
// recorder and a replay keep it alike, so that a replay gives the outcome its
// record claims exactly when the rules went the same way.
class GameTally {
public:
    // A record begins: nothing counted yet.
    void begin();
    void ringCut() { ++outcome_.RingsCut; }
    void pileShifted() { ++outcome_.Shifts; }
    void figureSpawned() { ++outcome_.Figures; }
    void gameOver(const Game& game);
    // The name dialog has closed: the name given, if one was.
    void nameAnswered(const Game& game);
    // Nothing more belongs to the game; an unfinished game is closed as it
    // stands.
    void close(const Game& game, GameEnd end);
    bool closed() const { return closed_; }
    const GameOutcome& outcome() const { return outcome_; }

private:
    GameOutcome outcome_;
    bool over_ = false;
    bool closed_ = false;
};

// Whether the name dialog that just closed took a name: it writes the name
// into PendingRecordName with the game's bonus and seconds of that moment.
bool NameGiven(const GameState& state);

}  // namespace kuvaro

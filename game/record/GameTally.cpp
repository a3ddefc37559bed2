/*
 * Keeps one game's outcome from begin() to close(): bonus and seconds come from the first
 * gameOver(), or from close() when there was none. After close() the methods here change nothing
 * until the next begin(). The inline counters do not check this, so their callers must.
 */
#include "GameTally.h"

#include "game/Game.h"

namespace kuvaro {

void GameTally::begin() {
    outcome_ = GameOutcome{};
    over_ = false;
    closed_ = false;
}

void GameTally::gameOver(const Game& game) {
    if (over_ || closed_) return;
    over_ = true;
    outcome_.Bonus = game.state().Bonus;
    outcome_.Seconds = game.state().GameSeconds;
}

void GameTally::nameAnswered(const Game& game) {
    const GameState& state = game.state();
    if (closed_ || !NameGiven(state)) return;
    outcome_.Name = state.PendingRecordName.substr(0, LongestRecordedName);
    outcome_.NameBonus = state.PendingRecordBonus;
    outcome_.NameSeconds = state.PendingRecordSeconds;
}

void GameTally::close(const Game& game, GameEnd end) {
    if (closed_) return;
    closed_ = true;
    outcome_.End = end;
    if (over_) return;
    outcome_.Bonus = game.state().Bonus;
    outcome_.Seconds = game.state().GameSeconds;
}

bool NameGiven(const GameState& state) {
    // Bonus and seconds must match too, which tells a name just given from one left over from
    // another moment.
    return !state.PendingRecordName.empty() && state.PendingRecordBonus == state.Bonus &&
           state.PendingRecordSeconds == state.GameSeconds;
}

}  // namespace kuvaro

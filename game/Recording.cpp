// What the recorder hears of the platform's answers and of the rules' modal
// dialogs, and the snapshot a replay starts from.
#include <utility>

#include "Game.h"

namespace kuvaro {

int32_t Game::random(int32_t n) {
    const int32_t value = platform_.Random(n);
    if (recordsAnswer()) recorder_->randomDrawn(value);
    return value;
}

bool Game::fullScreen() const {
    const bool answer = platform_.isFullScreen();
    if (recordsAnswer()) recorder_->fullScreenAnswered(answer);
    return answer;
}

void Game::showModal(GameDialog dialog, void (Platform::*show)()) {
    // The dialog's nested loop calls the rules afresh, as the window does.
    const int32_t depth = std::exchange(inputDepth_, 0);
    (platform_.*show)();
    inputDepth_ = depth;
    dialogClosed(dialog);
}

void Game::dialogClosed(GameDialog dialog) {
    if (recordsAnswer()) recorder_->dialogClosed(*this, dialog);
}

GameSnapshot Game::snapshot() const {
    GameSnapshot snapshot;
    snapshot.State = state_;
    for (std::size_t i = 0; i < RulesTimers.size(); ++i) {
        const GameTimer timer = RulesTimers[i];
        snapshot.TimersRunning[i] = platform_.timerRunning(timer);
        snapshot.TimersHeldByPause[i] = timersHeldByPause_[static_cast<std::size_t>(timer)];
    }
    return snapshot;
}

void Game::restore(const GameSnapshot& snapshot) {
    state_ = snapshot.State;
    timersHeldByPause_ = {};
    for (std::size_t i = 0; i < RulesTimers.size(); ++i)
        timersHeldByPause_[static_cast<std::size_t>(RulesTimers[i])] =
            snapshot.TimersHeldByPause[i];
}

}  // namespace kuvaro

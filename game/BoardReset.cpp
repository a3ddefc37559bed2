// Start-up, the reset of the board and the game clock.
#include "Game.h"

namespace kuvaro {

Game::Game(Platform& platform)
    : platform_(platform),
      gamepad_(platform, [this](const PadKeyEvent& event) { PadKeyDown(event); }) {
    // "Game Stopt! You recive -2147483648 bonus. Press OK for contune" fits.
    endMessage_.reserve(80);
}

void Game::StartFirstGame() {
    state_.MoveCount = 0;
    ResetBoard(BoardWidth / 2 + 2, true);
    platform_.stopTimer(GameTimer::TimerDemoSec);
    platform_.startTimer(GameTimer::TimerSec);
    SpawnFigure();
    if (recorder_) recorder_->gameBegins();
}

void Game::ResetBoard(int32_t markerColumn, bool emptyFigure) {
    // Only the play area and the inner margin are emptied; the outer margin
    // keeps whatever landed there.
    for (int32_t x = 0; x <= BoardWidth + 10; ++x) {
        for (int32_t y = 0; y <= BoardHeight + 10; ++y)
            state_.Board.set(x, y, 0);
    }
    state_.MarkerX = markerColumn;
    state_.MarkerY = BoardHeight / 2 + 2;
    state_.Board.set(state_.MarkerX, state_.MarkerY, 1);
    if (emptyFigure) state_.Figure.clear();
}

void Game::TimerSecTimer() {
    if (recordsInput()) recorder_->tick(*this, GameTimer::TimerSec);
    ++state_.GameSeconds;
}

}  // namespace kuvaro

// One step of the flying figure: fly on, or land on the pile.
#include "FigureFlight.h"
#include "Game.h"

namespace kuvaro {

namespace {

constexpr int32_t ParkingCell = 38;

}  // namespace

void Game::Timer1Timer() {
    if (recordsInput()) recorder_->tick(*this, GameTimer::Timer1);
    const InputScope input(inputDepth_);
    ++state_.StepCount;
    if (state_.FigureDX != 0 || state_.FigureDY != 0) {
        if (figureCollides(0, 0) || figureCollides(state_.FigureDX, state_.FigureDY)) {
            landFigure();
        } else {
            state_.FigureX += state_.FigureDX;
            state_.FigureY += state_.FigureDY;
            redraw();
            if (figureOutsideFlightBounds()) SpawnFigure();
        }
    }
    redraw();
    CheckPerimeter();
}

bool FigureCollidesAt(const BoardGrid& board, const FigureGrid& figure, int32_t x, int32_t y) {
    for (int32_t i = 1; i <= 5; ++i) {
        for (int32_t j = 1; j <= 5; ++j) {
            if (board.at(x + i, y + j) + figure.at(i, j) > 1) return true;
        }
    }
    return false;
}

bool Game::figureCollides(int32_t dx, int32_t dy) const {
    const GameState& s = state_;
    return FigureCollidesAt(s.Board, s.Figure, s.FigureX + dx, s.FigureY + dy);
}

bool Game::figureOutsideFlightBounds() const {
    return OutsideFlightBounds(state_.FigureX, state_.FigureY);
}

void Game::landFigure() {
    GameState& s = state_;
    // A collision on the first step after a spawn ends the game. StopGame
    // empties the figure, so nothing of it reaches the new board below.
    const bool gameEnded = s.StepCount <= 1;
    if (gameEnded) StopGame();
    for (int32_t i = 1; i <= 5; ++i) {
        for (int32_t j = 1; j <= 5; ++j) {
            if (s.Figure.at(i, j) > 0) s.Board.set(s.FigureX + i, s.FigureY + j, 1);
        }
    }
    s.Figure.clear();
    if (!gameEnded) cue(Cue::Landing);
    CheckPerimeter();
    // Out of the flight bounds: the next step moves it further out and spawns.
    s.FigureX = ParkingCell;
    s.FigureY = ParkingCell;
}

}  // namespace kuvaro

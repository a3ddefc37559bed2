// The demo: a script of five steps that sends two figures into a ring.
#include "Game.h"
#include "Shapes.h"

namespace kuvaro {

namespace {

void writeDemoFigure(FigureGrid& figure, const DemoFigureCells& cells) {
    for (int32_t i = 2; i <= 3; ++i) {
        for (int32_t j = 1; j <= 4; ++j)
            figure.set(i, j, cells[i - 2][j - 1]);
    }
}

}  // namespace

void Game::StartDemo() {
    platform_.startTimer(GameTimer::Timer1);
    platform_.startTimer(GameTimer::TimerDemoSec);
    platform_.stopTimer(GameTimer::TimerSec);
    state_.DemoMode = true;
    state_.DemoStep = 1;
    // Far from 1, so no demo collision can end a game.
    state_.StepCount = 10;
}

void Game::EndDemo() {
    platform_.stopTimer(GameTimer::TimerDemoSec);
    platform_.startTimer(GameTimer::TimerSec);
    state_.DemoMode = false;
}

void Game::TimerDemoSecTimer() {
    if (recordsInput()) recorder_->tick(*this, GameTimer::TimerDemoSec);
    const InputScope input(inputDepth_);
    GameState& s = state_;
    switch (s.DemoStep) {
        case 1:  // the first figure, from the large-x side
            platform_.startTimer(GameTimer::Timer1);
            ResetBoard(BoardWidth / 2, true);
            writeDemoFigure(s.Figure, DemoFirstFigure);
            s.FigureDX = -1;
            s.FigureDY = 0;
            s.FigureX = BoardWidth;
            s.FigureY = BoardHeight / 2;
            s.DemoStep = 2;
            break;
        case 2:  // the marker, put where step 1 already put it
            s.Board.set(s.MarkerX, s.MarkerY, 0);
            s.MarkerX = 10;
            s.MarkerY = 12;
            s.Board.set(s.MarkerX, s.MarkerY, 1);
            s.DemoStep = 3;
            break;
        case 3:
            s.DemoStep = 4;
            break;
        case 4:  // the second figure, from the small-x side
            writeDemoFigure(s.Figure, DemoSecondFigure);
            s.FigureDX = 1;
            s.FigureDY = 0;
            s.FigureX = 0;
            s.FigureY = BoardHeight / 2;
            s.DemoStep = 5;
            break;
        case 5:
            s.DemoStep = 1;
            break;
        default:
            break;
    }
}

}  // namespace kuvaro

// The four menu balls: new game, exit, About and demo.
#include "Game.h"
#include "MenuCommands.h"

namespace kuvaro {

void Game::RunMenuCommand() {
    switch (menuCommandAt(state_.PickX, state_.PickY)) {
        case MenuCommand::NewGame:
            runNewGameCommand();
            break;
        case MenuCommand::Exit:
            platform_.closeMainWindow();
            break;
        case MenuCommand::About:
            runAboutCommand();
            break;
        case MenuCommand::Demo:
            StartDemo();
            break;
        case MenuCommand::None:
            break;
    }
    platform_.FormPaint_();
}

void Game::runNewGameCommand() {
    platform_.stopTimer(GameTimer::TimerDemoSec);
    platform_.stopTimer(GameTimer::TimerSec);
    platform_.stopTimer(GameTimer::Timer1);
    // The figure is emptied by the spawn; during the demo the spawn does
    // nothing, and the demo figure stands still where it was.
    ResetBoard(BoardWidth / 2, false);
    state_.StepCount = 10;
    state_.MoveCount = 0;
    SpawnFigure();
    state_.Bonus = 0;
}

void Game::runAboutCommand() {
    platform_.stopTimer(GameTimer::Timer1);
    platform_.showAboutDialog();
    platform_.startTimer(GameTimer::Timer1);
}

}  // namespace kuvaro

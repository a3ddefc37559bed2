// The four menu balls: new game, exit, About and demo.
#include "Game.h"
#include "MenuCommands.h"

namespace kuvaro {

void Game::RunMenuCommand() {
    RunMenuCommand(menuCommandAt(state_.PickX, state_.PickY));
}

void Game::RunMenuCommand(MenuCommand command) {
    if (recordsInput()) recorder_->menuCommand(*this, command);
    const InputScope input(inputDepth_);
    // The command then finds the timers as the game left them; a press
    // beside the balls (the start of a drag) keeps the pause.
    const bool endsPause = command != MenuCommand::None && state_.Paused;
    if (endsPause) endPause();
    switch (command) {
        case MenuCommand::NewGame:
            runNewGameCommand();
            break;
        case MenuCommand::Exit:
            platform_.closeMainWindow();
            break;
        case MenuCommand::About:
            // The dialog comes up over the board as it stands, the sign gone
            // with the pause, as after the key that ends a pause.
            if (endsPause) redraw();
            runAboutCommand();
            break;
        case MenuCommand::Demo:
            StartDemo();
            break;
        case MenuCommand::None:
            break;
    }
    redraw();
}

void Game::runNewGameCommand() {
    if (recorder_) recorder_->gameClosed(*this, GameEnd::NewGame);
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
    cue(Cue::NewGame);
    if (recorder_) recorder_->gameBegins();
}

void Game::runAboutCommand() {
    const DialogScope open(openDialogs_);
    platform_.stopTimer(GameTimer::Timer1);
    showModal(GameDialog::About, &Platform::showAboutDialog);
    platform_.startTimer(GameTimer::Timer1);
}

}  // namespace kuvaro

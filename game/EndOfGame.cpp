// The end of a game: tell the bonus, ask a name, show the results, reset.
#include <charconv>
#include <utility>

#include "Game.h"

namespace kuvaro {

void Game::StopGame() {
    if (recorder_) recorder_->gameOver(*this);
    {
        const DialogScope open(openDialogs_);
        platform_.stopTimer(GameTimer::Timer1);
        // Heard as the message comes up, not once the player has read it.
        cue(Cue::GameOver);
        showEndOfGameMessage();
        if (state_.Bonus > state_.RecordThreshold)
            showModal(GameDialog::Name, &Platform::showNameDialog);
        // The dialogs read Bonus and GameSeconds of the game just ended, so
        // the counters are reset only after both have closed.
        showModal(GameDialog::Results, &Platform::showResultsDialog);
    }
    if (recorder_) recorder_->gameClosed(*this, GameEnd::GameOver);
    state_.MoveCount = 0;
    ResetBoard(BoardWidth / 2 + 2, true);
    platform_.startTimer(GameTimer::Timer1);
    platform_.stopTimer(GameTimer::TimerDemoSec);
    platform_.startTimer(GameTimer::TimerSec);
    state_.GameSeconds = 0;
    state_.Bonus = 0;
    cue(Cue::NewGame);
    if (recorder_) recorder_->gameBegins();
}

void Game::showEndOfGameMessage() {
    const int32_t depth = std::exchange(inputDepth_, 0);
    platform_.showMessage(endOfGameMessage());
    inputDepth_ = depth;
    dialogClosed(GameDialog::Message);
}

const std::string& Game::endOfGameMessage() {
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, state_.Bonus);
    endMessage_.assign("Game Stopt! You recive ");
    endMessage_.append(number, written.ptr);
    endMessage_.append(" bonus. Press OK for contune");
    return endMessage_;
}

}  // namespace kuvaro

// The player's pause, its keys and the keys of the ball commands.
#include "Game.h"
#include "Keys.h"

namespace kuvaro {

namespace {

// The timers a pause holds: the game's own. A notice keeps its second while
// the game stands still.
constexpr std::array<GameTimer, 3> TimersAPauseHolds = {GameTimer::Timer1, GameTimer::TimerSec,
                                                        GameTimer::TimerDemoSec};

std::size_t slotOf(GameTimer timer) {
    return static_cast<std::size_t>(timer);
}

}  // namespace

void Game::MainWindowKeyDown(uint16_t key, bool control, bool autoRepeat) {
    if (recordsInput()) recorder_->keyDown(*this, key, control, autoRepeat);
    const InputScope input(inputDepth_);
    // A held choice key would flip its choice back and forth.
    const bool choiceKey = isChoiceKey(key, control);
    if (choiceKey && state_.Paused) {
        if (!autoRepeat) runChoiceKey(key);
        return;
    }
    const bool wasPaused = state_.Paused;
    endPause();
    FormKeyDown(key);
    const MenuCommand command = shortcutCommand(key, control);
    if (command != MenuCommand::None) {
        RunMenuCommand(command);
        return;
    }
    if (choiceKey) {
        if (!autoRepeat) runChoiceKey(key);
        return;
    }
    // A fresh press of a pause key turns the pause over; its auto-repeats
    // keep it as it was.
    const bool pausedAfter = autoRepeat ? wasPaused : !wasPaused;
    if (isPauseKey(key) && pausedAfter) beginPause();
}

void Game::ApplicationInactive() {
    if (recordsInput()) recorder_->applicationInactive(*this);
    const InputScope input(inputDepth_);
    if (state_.DemoMode || openDialogs_ > 0) return;
    beginPause();
}

void Game::beginPause() {
    if (state_.Paused) return;
    for (const GameTimer timer : TimersAPauseHolds) {
        timersHeldByPause_[slotOf(timer)] = platform_.timerRunning(timer);
        platform_.stopTimer(timer);
    }
    state_.Paused = true;
    redraw();
}

void Game::endPause() {
    if (!state_.Paused) return;
    state_.Paused = false;
    // Only what ran before: the clock a new game stopped stays stopped.
    for (const GameTimer timer : TimersAPauseHolds) {
        if (timersHeldByPause_[slotOf(timer)]) platform_.startTimer(timer);
    }
    timersHeldByPause_ = {};
}

}  // namespace kuvaro

/*
 * Turns calls from the running game into an event stream and a tally, and hands over the finished
 * record. The first input moves the state from Waiting to Recording, gameClosed() or
 * closeUnfinished() moves it to Closed, and gameBegins() must come before another record can
 * start. Draws, answers, dialogs and counts are taken only while Recording.
 */
#include "LiveRecorder.h"

#include <utility>

#include "game/Game.h"

namespace kuvaro {

LiveRecorder::LiveRecorder(SteadyClock steady, WallClock wall, Recorded recorded)
    : steady_(std::move(steady)), wall_(std::move(wall)), recorded_(std::move(recorded)) {
    record_.Events.reserve(ReservedEventBytes);
}

void LiveRecorder::begin(const Game& game) {
    record_.StartedAt = wall_();
    record_.Start = game.snapshot();
    record_.Events.clear();
    // Drops the writer's note of a lone draw, whose offset points into the bytes just cleared.
    events_.restart();
    // finish() leaves a fresh vector without room, so it is reserved again before play goes on.
    if (record_.Events.capacity() < ReservedEventBytes) record_.Events.reserve(ReservedEventBytes);
    tally_.begin();
    lastUnit_ = steady_() / RecordTimeUnitMs;
    keyPressed_ = false;
    state_ = State::Recording;
}

bool LiveRecorder::input(const Game& game, int64_t& afterUnits) {
    if (state_ == State::Waiting) begin(game);
    if (state_ != State::Recording) return false;
    const int64_t now = steady_() / RecordTimeUnitMs;
    // Whole units are subtracted, not milliseconds, so rounding does not add up: 1000, 1015 and
    // 1030 ms are units 125, 126 and 128, giving 1 and 2, and the sum stays within a unit of the
    // true time.
    afterUnits = now - lastUnit_;
    lastUnit_ = now;
    return true;
}

void LiveRecorder::keyDown(const Game& game, uint16_t key, bool control, bool autoRepeat) {
    int64_t afterUnits = 0;
    if (!input(game, afterUnits)) return;
    // Set after input(), because begin() clears it when this very key opens the record.
    keyPressed_ = true;
    events_.key(key, control, autoRepeat, afterUnits);
}

void LiveRecorder::tick(const Game& game, GameTimer timer) {
    int64_t afterUnits = 0;
    if (input(game, afterUnits)) events_.tick(timer, afterUnits);
}

void LiveRecorder::menuCommand(const Game& game, MenuCommand command) {
    int64_t afterUnits = 0;
    if (input(game, afterUnits)) events_.menu(command, afterUnits);
}

void LiveRecorder::applicationInactive(const Game& game) {
    int64_t afterUnits = 0;
    if (input(game, afterUnits)) events_.inactive(afterUnits);
}

void LiveRecorder::randomDrawn(int32_t value) {
    if (state_ == State::Recording) events_.draw(value);
}

void LiveRecorder::fullScreenAnswered(bool fullScreen) {
    if (state_ == State::Recording) events_.fullScreen(fullScreen);
}

void LiveRecorder::dialogClosed(const Game& game, GameDialog dialog) {
    // Does not go through input(), since closing a dialog must not start a record.
    if (state_ != State::Recording) return;
    const int64_t now = steady_() / RecordTimeUnitMs;
    const int64_t afterUnits = now - lastUnit_;
    lastUnit_ = now;
    if (dialog != GameDialog::Name) {
        events_.dialogClosed(dialog, afterUnits);
        return;
    }
    const GameState& state = game.state();
    const bool named = NameGiven(state);
    events_.nameDialogClosed(named, named ? state.PendingRecordName : std::string_view{},
                             afterUnits);
    tally_.nameAnswered(game);
}

void LiveRecorder::gameOver(const Game& game) {
    if (state_ == State::Recording) tally_.gameOver(game);
}

void LiveRecorder::gameClosed(const Game& game, GameEnd end) {
    if (state_ == State::Recording) finish(game, end);
    state_ = State::Closed;
}

void LiveRecorder::gameBegins() {
    state_ = State::Waiting;
}

void LiveRecorder::closeUnfinished(const Game& game) {
    if (state_ == State::Recording) finish(game, GameEnd::Unfinished);
    state_ = State::Closed;
}

void LiveRecorder::ringCut() {
    if (state_ == State::Recording) tally_.ringCut();
}

void LiveRecorder::pileShifted() {
    if (state_ == State::Recording) tally_.pileShifted();
}

void LiveRecorder::figureSpawned() {
    if (state_ == State::Recording) tally_.figureSpawned();
}

void LiveRecorder::finish(const Game& game, GameEnd end) {
    // Comes before the outcome is copied: it sets the end and, without a game over, the bonus and
    // seconds.
    tally_.close(game, end);
    record_.Outcome = tally_.outcome();
    const bool played = keyPressed_ || end == GameEnd::GameOver;
    if (played && recorded_) recorded_(std::move(record_));
    // events_ refers to record_.Events; assigning keeps that vector object in place, so the writer
    // stays valid for the next game.
    record_ = GameRecord{};
}

}  // namespace kuvaro

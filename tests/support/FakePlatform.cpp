/*
 * Simulates time for game tests by jumping a clock from one due tick to the next instead of
 * waiting. advance() takes the earliest slot from nextDueBy(), moves the clock there and has
 * fire() call the matching handler of the attached game, which may in turn start timers, draw
 * random numbers or open dialogs on this same object. Dialogs go through showModal(), whose hook
 * can call advance() again, so timer state is updated before control leaves for the game.
 */
#include "FakePlatform.h"

#include <algorithm>
#include <stdexcept>

#include "game/Game.h"

namespace kuvaro {

namespace {

constexpr std::array<GameTimer, GameTimerCount> TickOrder = {
    GameTimer::Timer1, GameTimer::TimerSec, GameTimer::TimerDemoSec, GameTimer::TimerNotice,
    GameTimer::TimerPadRepeat};

}  // namespace

// The table is indexed by the enum's integer value, so its order has to follow the declaration of
// Cue.
std::ostream& operator<<(std::ostream& out, Cue cue) {
    static constexpr const char* Names[] = {"ShiftMade",   "Turn",       "Landing",
                                            "RingCutNear", "RingCutFar", "BlockRelocated",
                                            "GameOver",    "NewGame"};
    return out << Names[static_cast<int>(cue)];
}

std::ostream& operator<<(std::ostream& out, Notice notice) {
    static constexpr const char* Names[] = {"None", "SoundOff", "SoundOn", "FirstHint", "Volume"};
    return out << Names[static_cast<int>(notice)];
}

FakePlatform::FakePlatform() : generator_(1) {}

void FakePlatform::advance(int64_t ms) {
    const int64_t deadline = now_ + ms;
    while (const std::optional<GameTimer> timer = nextDueBy(deadline)) {
        TimerSlot& s = slot(*timer);
        now_ = s.due;
        // Set before the handler runs, so that a stop and start inside the handler can replace it
        // with a full period from now. With a 100 ms period started at 0, advance(250) ticks at
        // 100 and 200 and ends with the clock at 250 and the next tick due at 300.
        s.due += timerPeriodMs(*timer);
        ++s.ticks;
        fire(*timer);
    }
    // A dialog hook inside a tick may have moved the clock past the deadline.
    now_ = std::max(now_, deadline);
}

std::optional<int64_t> FakePlatform::nextTickAt(GameTimer timer) const {
    if (!slot(timer).running) return std::nullopt;
    return slot(timer).due;
}

std::optional<GameTimer> FakePlatform::nextDueBy(int64_t deadline) const {
    std::optional<GameTimer> earliest;
    for (GameTimer timer : TickOrder) {
        const TimerSlot& s = slot(timer);
        // A tick due exactly at the deadline still fires. The strict comparison below leaves a tie
        // with the timer listed first in TickOrder.
        if (!s.running || s.firing || s.due > deadline) continue;
        if (!earliest || s.due < slot(*earliest).due) earliest = timer;
    }
    return earliest;
}

void FakePlatform::fire(GameTimer timer) {
    if (game_ == nullptr) return;
    TimerSlot& s = slot(timer);
    s.firing = true;
    switch (timer) {
        case GameTimer::Timer1:
            game_->Timer1Timer();
            break;
        case GameTimer::TimerSec:
            game_->TimerSecTimer();
            break;
        case GameTimer::TimerDemoSec:
            game_->TimerDemoSecTimer();
            break;
        case GameTimer::TimerNotice:
            game_->TimerNoticeTimer();
            break;
        case GameTimer::TimerPadRepeat:
            game_->TimerPadRepeatTimer();
            break;
    }
    s.firing = false;
}

void FakePlatform::startTimer(GameTimer timer) {
    TimerSlot& s = slot(timer);
    if (s.running) return;
    s.running = true;
    s.due = now_ + timerPeriodMs(timer);
}

void FakePlatform::stopTimer(GameTimer timer) {
    slot(timer).running = false;
}

void FakePlatform::queueRandom(std::initializer_list<int32_t> values) {
    scriptedRandom_.insert(scriptedRandom_.end(), values);
}

int32_t FakePlatform::Random(int32_t n) {
    // Scripted and generated values both count as draws.
    ++randomDraws_;
    if (scriptedRandom_.empty()) return generator_.Random(n);
    const int32_t value = scriptedRandom_.front();
    scriptedRandom_.pop_front();
    if (value < 0 || value >= n) throw std::logic_error("scripted random value outside 0..n-1");
    return value;
}

// The clock, tick counts, random draws, last picture, choices with their change count, and notice
// all stay as they were.
void FakePlatform::clearRecords() {
    paints_ = 0;
    messages_.clear();
    dialogs_.clear();
    mainWindowClosed_ = false;
    cues_.clear();
}

void FakePlatform::showMessage(const std::string& text) {
    messages_.push_back(text);
    showModal("message", onMessage);
}

void FakePlatform::showNameDialog() {
    showModal("name", onNameDialog);
}
void FakePlatform::showResultsDialog() {
    showModal("results", onResultsDialog);
}
void FakePlatform::showAboutDialog() {
    showModal("about", onAboutDialog);
}
void FakePlatform::showHowToPlay() {
    showModal("how to play", onHowToPlay);
}

void FakePlatform::showPreferences() {
    showModal("preferences", onPreferences);
}

void FakePlatform::showModal(const char* name, const std::function<void()>& hook) {
    // Recorded before the hook runs, so the hook finds its own dialog listed and nested dialogs
    // follow the one that opened them.
    dialogs_.emplace_back(name);
    if (hook) hook();
}

}  // namespace kuvaro

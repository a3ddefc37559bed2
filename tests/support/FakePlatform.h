#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Platform.h"
#include "game/RandomGenerator.h"

namespace kuvaro {

class Game;

// Cue and notice names in test messages.
std::ostream& operator<<(std::ostream& out, Cue cue);
std::ostream& operator<<(std::ostream& out, Notice notice);

// A platform with a virtual clock, for tests of the rules over simulated time.
//
// Timers: starting a running timer changes nothing; starting a stopped one
// schedules its first tick one full period later; stopping and starting a
// timer inside its own tick restarts its period. advance() fires the ticks
// that fall due, in time order; ticks due at the same moment fire in the
// order Timer1, TimerSec, TimerDemoSec, TimerNotice, TimerPadRepeat. A timer never ticks again
// while its own tick handler runs (as a toolkit's timers behave in a nested loop).
//
// Dialogs are modal: each show calls its hook, if set, and returns when the
// hook returns. A hook may call advance(), which then runs as the nested
// message loop of that dialog.
class FakePlatform : public Platform {
public:
    FakePlatform();

    // The game whose tick handlers the timers call.
    void attach(Game& game) { game_ = &game; }

    // Moves the clock on by ms, firing every tick that falls due.
    void advance(int64_t ms);
    int64_t now() const { return now_; }

    bool isRunning(GameTimer timer) const { return slot(timer).running; }
    // When the timer ticks next; nothing while it is stopped.
    std::optional<int64_t> nextTickAt(GameTimer timer) const;
    int64_t tickCount(GameTimer timer) const { return slot(timer).ticks; }

    // Random: scripted values first (each must lie in 0..n-1), then the
    // seeded generator (seed 1 unless changed).
    void queueRandom(std::initializer_list<int32_t> values);
    void seedRandom(uint32_t seed) { generator_ = RandomGenerator(seed); }
    int64_t randomDraws() const { return randomDraws_; }

    // What the game showed, in order.
    int64_t paintCount() const { return paints_; }
    // What the latest redraw asked to show; the default picture before any.
    const FramePicture& lastPicture() const { return lastPicture_; }
    const std::vector<std::string>& messages() const { return messages_; }
    // "message", "name", "results", "about", "how to play" and
    // "preferences", in the order shown.
    const std::vector<std::string>& dialogs() const { return dialogs_; }
    bool mainWindowClosed() const { return mainWindowClosed_; }
    // The sounds asked for, in order.
    const std::vector<Cue>& cues() const { return cues_; }
    // The choices as last handed on (the defaults before), how often they
    // were, the notice on the board and whether the window is full screen.
    const PlayerChoices& choices() const { return choices_; }
    int64_t choiceChanges() const { return choiceChanges_; }
    Notice notice() const { return notice_; }
    void clearRecords();

    // Run inside the modal dialogs, before they close.
    std::function<void()> onMessage;
    std::function<void()> onNameDialog;
    std::function<void()> onResultsDialog;
    std::function<void()> onAboutDialog;
    std::function<void()> onHowToPlay;
    std::function<void()> onPreferences;

    // Platform
    void startTimer(GameTimer timer) override;
    void stopTimer(GameTimer timer) override;
    bool timerRunning(GameTimer timer) const override { return isRunning(timer); }
    void FormPaint_(const FramePicture& picture) override {
        ++paints_;
        lastPicture_ = picture;
    }
    int32_t Random(int32_t n) override;
    void showMessage(const std::string& text) override;
    void showNameDialog() override;
    void showResultsDialog() override;
    void showAboutDialog() override;
    void showHowToPlay() override;
    void showPreferences() override;
    void closeMainWindow() override { mainWindowClosed_ = true; }
    void playCue(Cue cue) override { cues_.push_back(cue); }
    void choicesChanged(const PlayerChoices& choices) override {
        choices_ = choices;
        ++choiceChanges_;
    }
    void showNotice(Notice notice) override { notice_ = notice; }
    // Also how a test plays the window system ending full screen by itself.
    void showFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    bool isFullScreen() const override { return fullScreen_; }

private:
    struct TimerSlot {
        bool running = false;
        bool firing = false;
        int64_t due = 0;
        int64_t ticks = 0;
    };

    TimerSlot& slot(GameTimer timer) { return timers_[static_cast<size_t>(timer)]; }
    const TimerSlot& slot(GameTimer timer) const { return timers_[static_cast<size_t>(timer)]; }
    std::optional<GameTimer> nextDueBy(int64_t deadline) const;
    void fire(GameTimer timer);
    void showModal(const char* name, const std::function<void()>& hook);

    Game* game_ = nullptr;
    int64_t now_ = 0;
    std::array<TimerSlot, GameTimerCount> timers_;
    std::deque<int32_t> scriptedRandom_;
    RandomGenerator generator_;
    int64_t randomDraws_ = 0;
    int64_t paints_ = 0;
    FramePicture lastPicture_;
    std::vector<std::string> messages_;
    std::vector<std::string> dialogs_;
    bool mainWindowClosed_ = false;
    std::vector<Cue> cues_;
    PlayerChoices choices_;
    int64_t choiceChanges_ = 0;
    Notice notice_ = Notice::None;
    bool fullScreen_ = false;
};

}  // namespace kuvaro

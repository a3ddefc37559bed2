#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Cue.h"
#include "FramePicture.h"
#include "PlayerChoices.h"

namespace kuvaro {

// The game's three timers, one more that takes a notice off the board, and
// the beat of a gamepad's held direction.
enum class GameTimer { Timer1, TimerSec, TimerDemoSec, TimerNotice, TimerPadRepeat };
constexpr std::size_t GameTimerCount = 5;

constexpr int timerPeriodMs(GameTimer timer) {
    switch (timer) {
        case GameTimer::Timer1:
            return 250;
        case GameTimer::TimerSec:
            return 1000;
        case GameTimer::TimerDemoSec:
            return 1300;
        case GameTimer::TimerNotice:
            return 1000;
        case GameTimer::TimerPadRepeat:
            return 50;
    }
    return 0;
}

// Everything the rules need from outside: timers, the redraw, random numbers
// and the dialogs. The real program backs it with Qt; tests use a fake with a
// virtual clock.
class Platform {
public:
    virtual ~Platform() = default;

    // Starting a running timer changes nothing; starting a stopped one begins
    // a full new period. Stopping a stopped timer changes nothing.
    virtual void startTimer(GameTimer timer) = 0;
    virtual void stopTimer(GameTimer timer) = 0;
    virtual bool timerRunning(GameTimer timer) const = 0;

    // Asks for a whole frame showing the picture: the state as the rules
    // leave it at this redraw. The window may draw it a little later, and
    // several redraws asked for in one go reach the screen as one frame, the
    // latest picture; anything modal the rules open comes up over it.
    virtual void FormPaint_(const FramePicture& picture) = 0;

    // A uniform integer 0..n-1 from the game's one generator.
    virtual int32_t Random(int32_t n) = 0;

    // Modal: each returns when the player has closed it.
    virtual void showMessage(const std::string& text) = 0;
    virtual void showNameDialog() = 0;     // FormInputName
    virtual void showResultsDialog() = 0;  // FormR
    virtual void showAboutDialog() = 0;    // FormA
    // "How to play", beyond the rules, on the player's request.
    virtual void showHowToPlay() = 0;
    // The player's preferences, on the player's request: every choice, the
    // volume and the keys the player added.
    virtual void showPreferences() = 0;

    // Closes the main window, which ends the program.
    virtual void closeMainWindow() = 0;

    // Beyond the rules, on the player's request.
    // Plays the sound of an event; the rules ask only while the sound is on.
    virtual void playCue(Cue cue) = 0;
    // The player changed a choice: remember it and act on it.
    virtual void choicesChanged(const PlayerChoices& choices) = 0;
    // Lays the notice over the frame, or takes it away (Notice::None).
    virtual void showNotice(Notice notice) = 0;
    virtual void showFullScreen(bool fullScreen) = 0;
    // Whether the window fills the screen now. The window system may end full
    // screen by itself, so this is asked, never remembered by the rules.
    virtual bool isFullScreen() const = 0;
};

}  // namespace kuvaro

#pragma once

#include <Qt>
#include <atomic>
#include <chrono>
#include <memory>

#include "game/Cue.h"

namespace kuvaro {

class TfrmGL;

// The game's main window with its sound, as the program makes them, driven
// from inside for the sound's stress table: keys sent to the window, cues
// played straight, and the moments the sound's thread handed each cue's first
// samples to the audio server. The figure is held still, so that keys bring
// no landing and no end of a game.
class StressWindow {
public:
    using Clock = std::chrono::steady_clock;

    // Shown, with its first frame on screen; the output closes after the
    // given quiet.
    explicit StressWindow(std::chrono::milliseconds closeWhenQuietFor);
    // The window and its sound end together, as at the end of the program.
    ~StressWindow();

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void play(Cue cue);
    // Waits until the sound's thread hands over the first samples of a cue
    // asked for after `since`; false when none comes in time.
    bool waitForOnset(Clock::time_point since, int timeoutMs);
    Clock::time_point lastOnset() const;

private:
    void holdFigureStill();

    std::unique_ptr<TfrmGL> window_;
    // Written on the sound's thread, which may outlive the window a moment.
    std::shared_ptr<std::atomic<Clock::rep>> lastOnset_;
};

}  // namespace kuvaro

#pragma once

#include <QString>

namespace kuvaro {

struct OnsetFigures {
    // False without the private audio server (tests/app/on_private_pulse.sh).
    bool measured = false;
    int presses = 0;
    // Medians, from the Space's key event reaching the window:
    // to the Turn cue's first samples handed to the audio server by the
    // game's mixer (on its sound thread);
    double mixerHandedMs = 0;
    // to the cue first heard on the null sink's monitor (an upper bound:
    // the capture's delay is in).
    double mixerHeardMs = 0;
    int mixerHeard = 0;  // how many of the presses were heard
    // The same with the output closed before each press (the game's mixer
    // closes it after half a second of quiet and opens it again for the next cue).
    int closedPresses = 0;
    int closedGapMs = 0;
    double closedHandedMs = 0;
    double closedHeardMs = 0;
};

// Presses Space (a turn, never refused) again and again in a real main
// window, with the game's own player, and times the Turn cue's onset.
OnsetFigures measureCueOnsets(const QString& runtimeDir);

}  // namespace kuvaro

#pragma once

#include <QString>

namespace kuvaro {

struct StartupFigures {
    int samplesEach = 0;
    // Medians, from the child's entry into main to its first swapped frame.
    double gameMs = 0;
    double bareMs = 0;
    // The same game with the sound off in the player's configuration: its
    // sound output is never opened.
    double gameSoundOffMs = 0;
    // Medians, from the parent's spawning of the child to that same swap:
    // the loading of the (shared) binary and its libraries included.
    double gameFromSpawnMs = 0;
    double bareFromSpawnMs = 0;
    // The same first frame drawn without the game (SameFirstFrameWindow).
    double sameFrameMs = 0;
    double sameFrameFromSpawnMs = 0;
};

// Starts the game (sound on, then sound off), the bare window and the same first frame without
// the game in turn, each in a fresh child
// process, and takes the medians of their times to the first swapped frame.
StartupFigures measureStartups(const QString& runtimeDir);

}  // namespace kuvaro

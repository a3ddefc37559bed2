#pragma once

#include <QString>

namespace kuvaro {

struct StartupFigures {
    int samplesEach = 0;
    // Medians, from the child's entry into main to its first swapped frame.
    double gameMs = 0;
    double bareMs = 0;
    // Medians, from the parent's spawning of the child to that same swap:
    // the loading of the (shared) binary and its libraries included.
    double gameFromSpawnMs = 0;
    double bareFromSpawnMs = 0;
};

// Starts the game and the bare window alternately, each in a fresh child
// process, and takes the medians of their times to the first swapped frame.
StartupFigures measureStartups(const QString& runtimeDir);

}  // namespace kuvaro

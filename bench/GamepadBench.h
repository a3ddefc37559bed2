#pragma once

#include <QString>

namespace kuvaro {

struct GamepadFigures {
    // False when SDL's game controllers could not be started.
    bool measured = false;
    int presses = 0;
    // From a virtual pad's bottom face button held down to the figure
    // turned by the rules, in the real main window.
    double pressMedianMs = 0;
    double pressWorstMs = 0;
    // Over IdleMs of a game standing still: the CPU time of SDL's thread and
    // how often it woke, with no pad and with one pad plugged in, and the
    // whole program's CPU with the gamepads listening and without.
    int idleMs = 0;
    double noPadThreadMs = 0;
    long noPadWakeups = 0;
    double onePadThreadMs = 0;
    long onePadWakeups = 0;
    double programOffMs = 0;
    double programNoPadMs = 0;
};

// Plays the real main window with one of SDL's virtual pads, and watches the
// CPU that listening for pads costs.
GamepadFigures measureGamepad(const QString& runtimeDir);

}  // namespace kuvaro

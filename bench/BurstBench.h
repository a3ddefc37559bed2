#pragma once

#include <QString>
#include <vector>

#include "app/window/FrameScheduler.h"

namespace kuvaro {

struct BurstRun {
    int presses = 0;
    int shiftsMade = 0;       // presses that moved the pile
    int framesPresented = 0;  // from the first press to the last frame
    double ms = 0;            // median: first press to the last frame on screen
    int samples = 0;
};

struct BurstFigures {
    int pileBlocksAtStart = 0;
    std::vector<BurstRun> immediate;  // every redraw drawn at once, as before
    std::vector<BurstRun> paced;      // one frame per update of the window
};

// Bursts of 1, 10, 100 and 1000 arrow presses, alternately right and left,
// posted at once to a real main window on the board of fillBoardForBurst,
// with the window's two presentations side by side.
BurstFigures measureBursts(const QString& runtimeDir);

// The time of the largest burst over that of a single press.
double burstRatio(const std::vector<BurstRun>& runs);

}  // namespace kuvaro

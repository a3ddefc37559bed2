#pragma once

namespace kuvaro {

struct ChoiceSaveFigures {
    int changes = 0;
    // What a change costs the thread that makes it (the window's thread in
    // the game), per call: the median and the slowest.
    double callMedianMs = 0;
    double callWorstMs = 0;
    // From the first change to the last one in the file.
    double allInFileMs = 0;
};

// Changes the score choice again and again, as a preferences window that
// writes every step of a slider would, in a configuration folder of its own.
ChoiceSaveFigures measureChoiceSaves();

}  // namespace kuvaro

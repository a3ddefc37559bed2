#pragma once

#include <QString>
#include <vector>

namespace kuvaro {

// What the real program spends of a core while nothing happens, with its
// sound on and off: paused, and idle in play (figures fly and land, no key is
// pressed); and paused with its sound on while there is no audio server. Run on the private audio
// server (tests/app/on_private_pulse.sh) under a window manager (tests/app/UnderWindowManager.sh),
// which gives the game the focus it plays in.
struct IdleCpuRow {
    bool paused = false;
    bool soundOn = false;
    // No audio server to be found: the sound tries a new connection every
    // second.
    bool serverAway = false;
    double percentOfACore = 0;
};

// Starts the program (its pictures and sound module beside it) once per row
// and measures its CPU time over `seconds`, once it has settled.
std::vector<IdleCpuRow> measureIdleCpu(const QString& program, int seconds);

}  // namespace kuvaro

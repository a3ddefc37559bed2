#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace kuvaro {

// One of the game's sounds as the sound program makes it: the file it goes
// to, the notes it is made of and how loud it is meant to sound.
struct CueSound {
    std::string fileName;
    std::vector<Note> notes;
    double loudnessDb;
};

// The loudness every sound is levelled to; the refused shift sits a little
// under it, and no peak passes the ceiling.
constexpr double CueLoudnessDb = -16;
constexpr double CuePeakCeilingDb = -3.5;

// The nine sounds, one for each cue the rules name.
std::vector<CueSound> allCueSounds();

}  // namespace kuvaro

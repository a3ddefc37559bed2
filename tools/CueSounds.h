#pragma once

#include <vector>

#include "Synth.h"
#include "game/Cue.h"

namespace kuvaro {

// One of the game's sounds as the sound program makes it: the cue it sounds
// for, the notes it is made of and how loud it is meant to sound.
struct CueSound {
    Cue cue;
    std::vector<Note> notes;
    double loudnessDb;
};

// The loudness every sound is levelled to; no peak passes the ceiling. The
// game plays them at 60 % of their amplitude by default (-4.4 dB), which puts
// a cue near -18 dBFS.
constexpr double CueLoudnessDb = -13.5;
constexpr double CuePeakCeilingDb = -3.5;

// The eight sounds, one for each cue the rules name.
std::vector<CueSound> allCueSounds();

}  // namespace kuvaro

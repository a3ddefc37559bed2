#pragma once

#include <QString>

#include "CueMixer.h"

namespace kuvaro {

// The rate the game's sounds are made at and played at.
constexpr int CueSampleRate = 44100;

// Where the program carries each cue's sound among its resources.
QString CueSoundResource(Cue cue);

// Gives the mixer every sound the program carries; one that is missing or
// cannot be read leaves its cue silent. Whether all of them were there.
bool LoadCueSounds(CueMixer& mixer);

}  // namespace kuvaro

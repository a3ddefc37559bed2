#pragma once

#include <QString>

#include "CueMixer.h"

namespace kuvaro {

// Where the program carries each cue's sound among its resources.
QString CueSoundResource(Cue cue);

// Gives the mixer every sound the program carries; one that is missing or
// cannot be read leaves its cue silent. Whether all of them were there.
bool LoadCueSounds(CueMixer& mixer);

}  // namespace kuvaro

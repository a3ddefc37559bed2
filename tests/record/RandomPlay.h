#pragma once

#include <cstdint>
#include <vector>

#include "FakePlatform.h"
#include "game/record/GameRecord.h"

namespace kuvaro {

// One recorded game with the frames the live game drew while it was
// recorded.
struct FilmedGame {
    GameRecord record;
    std::vector<FramePicture> frames;
};

// A program run of random play through the window's own paths (keys as the
// window reads them, a key of the player's own, a gamepad, the balls, the
// pause, the choices, losing focus, the dialogs' nested loops, waiting), its
// live game recorded: every game it recorded, the last one unfinished.
std::vector<FilmedGame> PlayAtRandom(uint32_t seed, int actions);

}  // namespace kuvaro

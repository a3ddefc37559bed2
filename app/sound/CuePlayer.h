#pragma once

#include <cstdint>

#include "game/Cue.h"

namespace kuvaro {

// Plays the sounds of the game's events. Playing never blocks the game and
// never fails it: a sound that cannot be played is simply not heard.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(Cue cue) = 0;
    // 0..100.
    virtual void setVolume(int32_t volume) = 0;
};

}  // namespace kuvaro

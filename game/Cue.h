#pragma once

namespace kuvaro {

// The sounds of the game's events, each named by the rules when its event has
// been handled. The window plays them; the rules never wait for them.
enum class Cue {
    ShiftMade,       // the pile moved one cell
    Turn,            // the figure turned a quarter turn
    Landing,         // a figure stuck to the pile
    RingCutNear,     // the ring around the marker cut out
    RingCutFar,      // the ring at distance 2 cut out
    BlockRelocated,  // a block near the marker taken away and another dropped
    GameOver,        // a figure hit the pile on its first step
    NewGame,         // a new game begins
};

}  // namespace kuvaro

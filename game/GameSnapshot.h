#pragma once

#include <array>
#include <cstddef>

#include "GameState.h"
#include "Platform.h"

namespace kuvaro {

// The timers a game's course depends on: the figure's step, the game clock
// and the demo's script. The notice's second and a gamepad's repeat change
// nothing the rules keep (a repeat reaches them as a key).
constexpr std::array<GameTimer, 3> RulesTimers = {GameTimer::Timer1, GameTimer::TimerSec,
                                                  GameTimer::TimerDemoSec};

// Everything the rules act on at one moment, beside the calls that reach
// them: the state, which of the rules' timers run and which the pause holds.
// A game set to it and fed the same calls with the same answers goes on
// exactly as the one it was taken from.
struct GameSnapshot {
    GameState State;
    std::array<bool, RulesTimers.size()> TimersRunning{};
    std::array<bool, RulesTimers.size()> TimersHeldByPause{};
};

}  // namespace kuvaro

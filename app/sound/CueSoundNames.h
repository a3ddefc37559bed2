#pragma once

#include <array>
#include <cstddef>

#include "game/Cue.h"

namespace kuvaro {

// The rate the game's sounds are made at and played at.
constexpr int CueSampleRate = 44100;

constexpr std::size_t CueCount = static_cast<std::size_t>(Cue::NewGame) + 1;

// The file each cue's sound is made into and carried by, the one list of
// them: the sound program writes these files, the build packs them into the
// program (CMake reads the names from here) and the sound bank loads them.
// In the order of the cues.
constexpr std::array<const char*, CueCount> CueSoundNames = {
    "shift-made.wav",      "turn.wav",      "landing.wav",  "ring-near.wav", "ring-far.wav",
    "block-relocated.wav", "game-over.wav", "new-game.wav",
};

constexpr const char* CueSoundName(Cue cue) {
    return CueSoundNames[static_cast<std::size_t>(cue)];
}

}  // namespace kuvaro

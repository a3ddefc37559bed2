#pragma once

#include "game/GameState.h"

namespace kuvaro {

// Draws the whole frame from the game state into the current context: clear,
// pile, figure, marker, board and the four menu balls. The caller presents it
// (buffer swap). The modelview matrix is the camera matrix again on return.
void DrawFrame(const GameState& state);

}  // namespace kuvaro

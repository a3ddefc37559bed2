#pragma once

#include "game/FramePicture.h"

namespace kuvaro {

// Draws the whole frame of a picture of the game into the current context:
// clear, pile, figure, marker, board and the four menu balls. The caller
// presents it (buffer swap). The modelview matrix is the camera matrix again
// on return.
void DrawFrame(const FramePicture& picture);

}  // namespace kuvaro

#pragma once

#include "game/FramePicture.h"

namespace kuvaro {

// Draws the picture's marker again, over the frame just drawn from it, as a
// black square in a white rim on the top of the marker's block. Black and
// white stay black and white for every kind of colour vision, and whatever
// lies around the marker, one of the two stands out against it by far: on
// the pale parts of a ball the black square, on its darker parts and on the
// board the white rim. Hidden where the block is (by a menu ball, or from
// below the board). It writes no depth, so a press picks from the frame as
// before, and leaves the OpenGL state as it found it. Needs the frame's
// camera matrix, as DrawFrame leaves it.
void DrawHighContrastMarker(const FramePicture& picture);

}  // namespace kuvaro

#pragma once

#include "game/FramePicture.h"

namespace kuvaro {

// Draws the picture's landing guide over the frame just drawn from it: a
// faint outline around the cells where the flying figure will stop, or, when
// it flies past everything, its lanes dashed along the board to the edge.
// Both lie in the pile's plane and are drawn over what is there, so the
// outline stays whole beside the pile's blocks. The guide writes no depth,
// so a press picks from the frame as before, and it leaves the OpenGL state
// as it found it. Needs the frame's camera matrix, as DrawFrame leaves it.
void DrawLandingGuide(const FramePicture& picture);

}  // namespace kuvaro

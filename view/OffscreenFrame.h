#pragma once

#include <QImage>
#include <QRect>

#include "game/FramePicture.h"
#include "game/HowToPlayScenes.h"

namespace kuvaro {

// A frame of the game drawn into a picture instead of onto the screen, by the
// same drawing as the window's frames, in the starting view: the pictures
// "How to play" shows. The frame is side by side pixels, with the landing
// guide over it when asked. Needs the game's context current (its display
// lists draw the frame); leaves that context's framebuffer, viewport,
// matrices and current values as they were. A null picture when the context
// cannot draw off the screen.
QImage DrawFrameOffscreen(const FramePicture& picture, bool withGuide, int side);

// Where the cells of an area appear on a frame of side by side pixels in the
// starting view (y downward), each cell whole.
QRect CellAreaOnFrame(const CellArea& area, int side);

}  // namespace kuvaro

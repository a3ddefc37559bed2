#pragma once

#include <QImage>

#include "game/HowToPlayScenes.h"

namespace kuvaro {

class TfrmGL;

// A frame of a lesson drawn with the game window's context and the game's own
// drawing, in the starting view, cut to the lesson's area (widened to a
// square) and brought down smoothly to side by side pixels. Null when the
// window has no context or it cannot draw off the screen. The window's frame
// on screen is left as it is.
QImage DrawLessonPicture(TfrmGL& window, const FramePicture& picture, bool withGuide,
                         const CellArea& area, int side);

}  // namespace kuvaro

#pragma once

#include <QImage>

namespace kuvaro {

// The sign laid over the board while the game is paused: "Paused" in dark
// bold letters on a light panel with a dark frame, 256 × 64 (the sign's 4 to
// 1 on screen). Painted as the game starts: it is part of the program, not a
// picture beside it.
QImage PaintPauseSign();

}  // namespace kuvaro

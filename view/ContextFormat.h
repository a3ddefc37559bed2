#pragma once

#include <QSurfaceFormat>

namespace kuvaro {

// The drawing surface the game asks for: RGB 8-8-8, a 24-bit depth buffer
// (the picking reads it), double-buffered, in a compatibility context so that
// immediate mode, display lists and GLU work.
QSurfaceFormat GameSurfaceFormat();

}  // namespace kuvaro

#pragma once

#include <QSize>
#include <QSurfaceFormat>

namespace kuvaro {

// What the main window asks for: RGBA 8-8-8, depth 24, double buffer,
// compatibility profile. The bare programs ask for the very same.
QSurfaceFormat gameSurfaceFormat();

// The main window's client area at its first frame on the primary screen:
// the designed size scaled to the screen's density, made square by height.
QSize gameClientSize();

}  // namespace kuvaro

#pragma once

#include <cstdint>
#include <limits>

namespace kuvaro {

struct PickValues {
    int32_t PickX;
    int32_t PickY;
};

// Unprojects the client point (x, y) (y downward, device pixels) of a surface
// surfaceHeight pixels high with the depth of the last frame drawn:
// PickX = Trunc(worldX + 5.5), PickY = Trunc(worldY + 3.0). In a window the
// viewport is the whole surface; full screen it is the board's square in
// the middle, and the surface's height turns the window's y into OpenGL's.
PickValues PickAt(int32_t x, int32_t y, int32_t surfaceHeight);

// Given when the pick cannot be found (a degenerate projection): like the
// integer indefinite of a failed truncation, it lies in no command rectangle.
constexpr int32_t UnusablePick = std::numeric_limits<int32_t>::min();

// The pick values of a world point, the last step of PickAt.
PickValues PickValuesFromWorld(double worldX, double worldY);

struct WindowPoint {
    double x;
    double y;  // downward, as the mouse reports it
};
// Where a world point appears on a surface surfaceHeight pixels high with the
// current matrices.
WindowPoint ProjectToWindow(double worldX, double worldY, double worldZ, int32_t surfaceHeight);

}  // namespace kuvaro

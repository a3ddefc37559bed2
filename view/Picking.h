#pragma once

#include <cstdint>
#include <limits>

namespace kuvaro {

struct PickValues {
    int32_t PickX;
    int32_t PickY;
};

// Unprojects the client point (x, y) (y downward, device pixels) with the
// depth of the last frame drawn: PickX = Trunc(worldX + 5.5),
// PickY = Trunc(worldY + 3.0).
PickValues PickAt(int32_t x, int32_t y);

// Given when the pick cannot be found (a degenerate projection): like the
// integer indefinite of a failed truncation, it lies in no command rectangle.
constexpr int32_t UnusablePick = std::numeric_limits<int32_t>::min();

// The pick values of a world point, the last step of PickAt.
PickValues PickValuesFromWorld(double worldX, double worldY);

struct WindowPoint {
    double x;
    double y;  // downward, as the mouse reports it
};
// Where a world point appears in the client area with the current matrices.
WindowPoint ProjectToWindow(double worldX, double worldY, double worldZ);

}  // namespace kuvaro

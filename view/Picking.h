#pragma once

#include <cstdint>

namespace kuvaro {

struct PickValues {
    int32_t PickX;
    int32_t PickY;
};

// Unprojects the client point (x, y) (y downward, device pixels) with the
// depth of the last frame drawn: PickX = Trunc(worldX + 5.5),
// PickY = Trunc(worldY + 3.0).
PickValues PickAt(int32_t x, int32_t y);

struct WindowPoint {
    double x;
    double y;  // downward, as the mouse reports it
};
// Where a world point appears in the client area with the current matrices.
WindowPoint ProjectToWindow(double worldX, double worldY, double worldZ);

}  // namespace kuvaro

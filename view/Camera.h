#pragma once

#include <cstdint>

namespace kuvaro {

// The starting view, as every resize sets it: the eye this far in front of
// the board's middle, the vertical field of view in degrees, and an aspect
// ratio deliberately wider than the viewport's, so that the scene is drawn
// narrower than it is tall.
constexpr double CameraDistance = 10.0;
constexpr double FieldOfViewDegrees = 100.0;
double StartingAspect(int clientWidth, int clientHeight);

// The orbiting camera and the mouse drag that turns it. Every method issues
// OpenGL calls and needs the context current.
struct Camera {
    bool Dragging = false;
    float CameraAngle = 0.0f;
    float CameraHeight = 10.0f;
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;

    // Viewport, projection and the starting view for a client area of the
    // given size in device pixels (the window has already made it square).
    void FormResize(int clientWidth, int clientHeight);
    // The same for a square of the board as large as fits, in the middle of
    // a surface of any shape (full screen); the rest shows the clear colour.
    void FormResizeCentred(int surfaceWidth, int surfaceHeight);
    // Press: starts a drag from (x, y).
    void startDrag(int32_t x, int32_t y);
    // Returns true when the camera moved and a repaint should be requested.
    bool FormMouseMove(int32_t x, int32_t y);
    void FormMouseUp() { Dragging = false; }

private:
    void SetProjectionAndStartingView(int clientWidth, int clientHeight);
};

// The projection and the modelview matrix of the starting view, straight on
// the board, for a viewport of the given size in pixels; the modelview
// matrix is current afterwards.
void LoadStartingView(int clientWidth, int clientHeight);

}  // namespace kuvaro

#include "view/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuvaro {

namespace {

// The starting view: straight on, although the camera variables would put
// the eye a little lower; the first drag moves it to where they say.
constexpr float StartingAngle = static_cast<float>(std::numbers::pi / 2);
constexpr float StartingHeight = -1.953125f;
// A drag across this many pixels turns the view by half a turn, or moves
// the eye by ten units.
constexpr double DragPixelsPerHalfTurn = 512.0;
constexpr double HeightPerDrag = 10.0;

void LookAtBoardFrom(double eyeX, double eyeY, double eyeZ) {
    glLoadIdentity();
    gluLookAt(eyeX, eyeY, eyeZ, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

}  // namespace

void Camera::FormResize(int clientWidth, int clientHeight) {
    glViewport(0, 0, clientWidth, clientHeight);
    SetProjectionAndStartingView(clientWidth, clientHeight);
}

void Camera::FormResizeCentred(int surfaceWidth, int surfaceHeight) {
    const int side = std::min(surfaceWidth, surfaceHeight);
    glViewport((surfaceWidth - side) / 2, (surfaceHeight - side) / 2, side, side);
    SetProjectionAndStartingView(side, side);
}

double StartingAspect(int clientWidth, int clientHeight) {
    return static_cast<double>(clientWidth) / clientHeight + 0.2;
}

void LoadStartingView(int clientWidth, int clientHeight) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FieldOfViewDegrees, StartingAspect(clientWidth, clientHeight), 2.0, 30.0);
    glMatrixMode(GL_MODELVIEW);
    LookAtBoardFrom(0.0, 0.0, CameraDistance);
}

void Camera::SetProjectionAndStartingView(int clientWidth, int clientHeight) {
    LoadStartingView(clientWidth, clientHeight);
    CameraAngle = StartingAngle;
    CameraHeight = StartingHeight;
}

void Camera::startDrag(int32_t x, int32_t y) {
    Dragging = true;
    LastMouseX = x;
    LastMouseY = y;
}

bool Camera::FormMouseMove(int32_t x, int32_t y) {
    if (!Dragging) return false;
    // The differences are taken in floating point so that no pointer position
    // can overflow them; the sums are kept in single precision.
    const double dx = static_cast<double>(x) - LastMouseX;
    const double dy = static_cast<double>(y) - LastMouseY;
    CameraAngle = static_cast<float>(CameraAngle + dx / DragPixelsPerHalfTurn * std::numbers::pi);
    CameraHeight = static_cast<float>(CameraHeight + dy / DragPixelsPerHalfTurn * HeightPerDrag);
    const auto eyeX = static_cast<float>(CameraDistance * std::cos(CameraAngle));
    const auto eyeZ = static_cast<float>(CameraDistance * std::sin(CameraAngle));
    LookAtBoardFrom(eyeX, CameraHeight, eyeZ);
    LastMouseX = x;
    LastMouseY = y;
    return true;
}

}  // namespace kuvaro

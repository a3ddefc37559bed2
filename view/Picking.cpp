#include "view/Picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <limits>

namespace kuvaro {

namespace {

struct Projection {
    GLint viewport[4] = {0, 0, 0, 0};
    GLdouble modelview[16] = {};
    GLdouble projection[16] = {};
};

Projection CurrentProjection() {
    Projection current;
    glGetIntegerv(GL_VIEWPORT, current.viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, current.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, current.projection);
    return current;
}

bool InViewport(const GLint viewport[4], int64_t x, int64_t y) {
    return x >= viewport[0] && x < int64_t{viewport[0]} + viewport[2] && y >= viewport[1] &&
           y < int64_t{viewport[1]} + viewport[3];
}

// Depth of the last frame at one pixel. A pixel outside the drawn area has no
// depth of its own; it counts as background, the cleared far plane, rather
// than leaving the value undefined.
GLfloat DepthAt(const GLint viewport[4], int64_t x, int64_t y) {
    GLfloat depth = 1.0f;
    if (InViewport(viewport, x, y)) {
        glReadPixels(static_cast<GLint>(x), static_cast<GLint>(y), 1, 1, GL_DEPTH_COMPONENT,
                     GL_FLOAT, &depth);
    }
    return depth;
}

// Truncation toward zero. A value beyond the 32-bit range, an infinity or a
// NaN (a degenerate projection gives them) becomes the integer indefinite,
// which lies in no command rectangle.
int32_t TruncToPick(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return UnusablePick;
    return static_cast<int32_t>(value);
}

}  // namespace

PickValues PickValuesFromWorld(double worldX, double worldY) {
    return {TruncToPick(worldX + 3.5 + 2.0), TruncToPick(worldY + 3.5 - 0.5)};
}

PickValues PickAt(int32_t x, int32_t y, int32_t surfaceHeight) {
    const Projection current = CurrentProjection();
    // The window's y runs downward, OpenGL's upward.
    const int64_t winY = int64_t{surfaceHeight} - y - 1;
    const GLfloat winZ = DepthAt(current.viewport, x, winY);
    GLdouble worldX = 0.0;
    GLdouble worldY = 0.0;
    GLdouble worldZ = 0.0;
    if (gluUnProject(x, static_cast<GLdouble>(winY), winZ, current.modelview, current.projection,
                     current.viewport, &worldX, &worldY, &worldZ) == GL_FALSE) {
        return {UnusablePick, UnusablePick};
    }
    return PickValuesFromWorld(worldX, worldY);
}

WindowPoint ProjectToWindow(double worldX, double worldY, double worldZ, int32_t surfaceHeight) {
    const Projection current = CurrentProjection();
    GLdouble winX = 0.0;
    GLdouble winY = 0.0;
    GLdouble winZ = 0.0;
    if (gluProject(worldX, worldY, worldZ, current.modelview, current.projection, current.viewport,
                   &winX, &winY, &winZ) == GL_FALSE) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    // Flipped as a continuous coordinate, so that truncating the result gives
    // the pixel that shows the point, the one PickAt reads for it.
    return {winX, surfaceHeight - winY};
}

}  // namespace kuvaro

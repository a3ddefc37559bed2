#pragma once

#include <optional>

#include <QPointF>

#include "SphereTexture.h"

namespace kuvaro {

// Where a menu ball stands and how its display list turns it before the sphere is drawn.
struct MenuBallPose {
    double worldX;
    double worldY;
    double tiltDegrees;  // glRotatef(tiltDegrees, 1, 0, 0)
};

// Where a point of the ball's unit sphere shows in the starting view, measured from the
// ball's centre on screen in ball radii (+x right, +y up). The projection's squeeze is
// kept, so a word laid out in these units reads with its true proportions on screen.
// Empty when the point is on the far side of the ball.
std::optional<QPointF> screenOffset(const MenuBallPose& pose, Vec3 pointOnBall);

}  // namespace kuvaro

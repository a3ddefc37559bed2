/*
 * Projects a point of a tilted ball into the starting view: it turns the point, rejects it if
 * hidden, then scales its distance from the projected centre to ball radii.
 */
#include "MenuBallView.h"

#include <cmath>
#include <numbers>

namespace kuvaro {

namespace {

// The starting view: eye on the z axis looking at the origin, y up, gluPerspective(100,
// 1.2, ...) on a square window.
constexpr double kEyeZ = 10.0;
constexpr double kAspect = 1.2;
constexpr double kFieldOfViewDegrees = 100.0;
constexpr double kBallRadius = 1.1;

Vec3 turnAboutX(Vec3 p, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
}

QPointF normalisedDevice(Vec3 world) {
    // Degrees times pi over 360 is half the field of view in radians, here 50 degrees.
    const double focal = 1.0 / std::tan(kFieldOfViewDegrees * std::numbers::pi / 360.0);
    const double depth = kEyeZ - world.z;
    return {world.x * focal / (kAspect * depth), world.y * focal / depth};
}

}  // namespace

std::optional<QPointF> screenOffset(const MenuBallPose& pose, Vec3 pointOnBall) {
    const Vec3 normal = turnAboutX(pointOnBall, pose.tiltDegrees);
    const Vec3 centre{pose.worldX, pose.worldY, 0.0};
    const Vec3 centreToEye{-centre.x, -centre.y, kEyeZ};
    // The surface point lies one radius along the normal, so it faces the eye only when normal ·
    // centreToEye exceeds the radius, not merely 0.
    if (dot(normal, centreToEye) <= kBallRadius) return std::nullopt;

    const Vec3 surface{centre.x + kBallRadius * normal.x, centre.y + kBallRadius * normal.y,
                       kBallRadius * normal.z};
    const double focal = 1.0 / std::tan(kFieldOfViewDegrees * std::numbers::pi / 360.0);
    // Height on screen without the aspect squeeze, so for an untilted ball at the origin (0.6, 0,
    // 0.8) gives x of about 0.55.
    const double radiusOnScreen = kBallRadius * focal / kEyeZ;
    return (normalisedDevice(surface) - normalisedDevice(centre)) / radiusOnScreen;
}

}  // namespace kuvaro

/*
 * Maps picture pixels to texture coordinates, and texture coordinates to points on the unit
 * sphere.
 */
#include "SphereTexture.h"

#include <cmath>
#include <numbers>

namespace kuvaro {

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 gluSpherePoint(double s, double t) {
    const double around = 2.0 * std::numbers::pi * s;
    const double fromTopPole = std::numbers::pi * (1.0 - t);
    const double ring = std::sin(fromTopPole);
    // For example (0.25, 0.5) lies a quarter turn round the equator, at (-1, 0, 0).
    return {-std::sin(around) * ring, std::cos(around) * ring, std::cos(fromTopPole)};
}

TexCoord texCoordAt(double x, double y, int width, int height) {
    return {x / width, 1.0 - y / height};
}

}  // namespace kuvaro

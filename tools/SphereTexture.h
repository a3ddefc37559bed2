#pragma once

namespace kuvaro {

struct Vec3 {
    double x;
    double y;
    double z;
};

double dot(Vec3 a, Vec3 b);

// The point of GLU's unit sphere that carries texture coordinate (s, t): GLU runs s once
// around the z axis, starting at +y and turning toward -x, and t from the -z pole (0) to
// the +z pole (1).
Vec3 gluSpherePoint(double s, double t);

// Texture coordinate of the point (x, y) of a picture, in pixels from its top-left corner.
// The picture is uploaded bottom row first, so its bottom edge is t = 0.
struct TexCoord {
    double s;
    double t;
};
TexCoord texCoordAt(double x, double y, int width, int height);

}  // namespace kuvaro

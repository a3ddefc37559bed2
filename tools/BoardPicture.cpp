#include "BoardPicture.h"

#include <algorithm>
#include <cmath>

#include "TexelShader.h"

namespace kuvaro {

namespace {

constexpr QSize kBoardPictureSize{256, 256};
constexpr double kCells = 20.0;
constexpr double kSeamHalfWidth = 0.035;  // cell widths
// The outermost texels are the marker's colour: the spheres drawn before the marker leave
// s = 0 and a small t current (1/8 or 1/15 with GLU's stacks), on the left edge.
constexpr double kRimWidth = 0.2;
constexpr double kFrameWidth = 0.3;

double distanceToSeam(double u) {
    return std::abs(u - std::floor(u) - 0.5);
}

QColor cellShade(double u, double v) {
    const QColor light(68, 86, 118);
    const QColor dark(56, 72, 100);
    const QColor seam(92, 114, 150);
    if (distanceToSeam(u) < kSeamHalfWidth || distanceToSeam(v) < kSeamHalfWidth) return seam;
    const int column = static_cast<int>(std::floor(u + 0.5));
    const int row = static_cast<int>(std::floor(v + 0.5));
    return (column + row) % 2 == 0 ? light : dark;
}

QColor boardShade(TexCoord at) {
    const double u = at.s * kCells;
    const double v = at.t * kCells;
    const double edgeU = std::min(u, kCells - u);
    const double edgeV = std::min(v, kCells - v);
    const double edge = std::min(edgeU, edgeV);
    if (edge < kRimWidth) return kMarkerColour;
    if (edge < kFrameWidth) return QColor(30, 38, 56);
    return cellShade(u, v);
}

}  // namespace

QImage paintBoard() {
    return shadeTexels(kBoardPictureSize, boardShade);
}

}  // namespace kuvaro

#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QSize>

#include "SphereTexture.h"

namespace kuvaro {

// Colour of the picture at a texture coordinate.
using TextureShade = std::function<QColor(TexCoord)>;

// A picture in the format written to disk, each texel the average of a grid of samples of
// `shade` across it: the game filters with GL_NEAREST, so edges are smoothed here or never.
QImage shadeTexels(QSize size, const TextureShade& shade, int samplesPerSide = 4);

// `over` laid on `under` with `over`'s alpha.
QColor blend(QColor under, QColor over);

}  // namespace kuvaro

/*
 * Builds a picture by calling a shading function at several points inside each texel and averaging
 * the colours, and mixes single colours by alpha. The shading function sees texture coordinates
 * only, so it needs no knowledge of the picture's size.
 */
#include "TexelShader.h"

namespace kuvaro {

namespace {

QRgb averageOverTexel(int column, int row, QSize size, const TextureShade& shade, int side) {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // Samples sit at the centres of a side × side grid: with 4 they fall at 0.125, 0.375,
            // 0.625 and 0.875 of the texel. side must be at least 1, as it divides here.
            const double x = column + (i + 0.5) / side;
            const double y = row + (j + 0.5) / side;
            const QColor colour = shade(texCoordAt(x, y, size.width(), size.height()));
            red += colour.redF();
            green += colour.greenF();
            blue += colour.blueF();
        }
    }
    const double count = side * side;
    return QColor::fromRgbF(red / count, green / count, blue / count).rgb();
}

}  // namespace

QImage shadeTexels(QSize size, const TextureShade& shade, int samplesPerSide) {
    QImage picture(size, QImage::Format_RGB888);
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            picture.setPixel(column, row,
                             averageOverTexel(column, row, size, shade, samplesPerSide));
        }
    }
    return picture;
}

// The result is opaque, and the alpha of under plays no part.
QColor blend(QColor under, QColor over) {
    const double a = over.alphaF();
    return QColor::fromRgbF(under.redF() * (1 - a) + over.redF() * a,
                            under.greenF() * (1 - a) + over.greenF() * a,
                            under.blueF() * (1 - a) + over.blueF() * a);
}

}  // namespace kuvaro

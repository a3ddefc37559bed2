/*
 * Paints the pictures of three balls by handing shadeTexels a function that gives the colour at
 * one texture coordinate. These functions keep no state, so a picture comes out the same each
 * time.
 */
#include "BallPictures.h"

#include <cmath>
#include <cstdint>

#include "TexelShader.h"

namespace kuvaro {

namespace {

constexpr QSize kBallPictureSize{64, 64};

// Spokes cover two of GLU's ten slices each, so their edges fall on the sphere's facets.
constexpr int kSpokes = 5;

// Speckle that looks random but is the same on every build.
double speckle(TexCoord at) {
    // Hashes the cell of a 64 by 64 grid, as fine as the picture. Unsigned arithmetic wraps by
    // definition; the low byte over 255 gives 0 to 1.
    const auto x = static_cast<std::uint32_t>(at.s * 64.0);
    const auto y = static_cast<std::uint32_t>(at.t * 64.0);
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffu) / 255.0;
}

QColor mix(QColor a, QColor b, double amount) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * amount,
                            a.greenF() + (b.greenF() - a.greenF()) * amount,
                            a.blueF() + (b.blueF() - a.blueF()) * amount);
}

QColor figureShade(TexCoord at) {
    const QColor orange(255, 122, 24);
    const QColor gold(255, 214, 64);
    const QColor cap(255, 246, 200);
    if (at.t > 0.9) return cap;
    // Ten strips, the odd ones gold: s = 0.25 gives 2, orange; s = 0.35 gives 3, gold.
    const bool goldSpoke = static_cast<int>(at.s * 2 * kSpokes) % 2 == 1;
    return goldSpoke ? gold : orange;
}

QColor pileShade(TexCoord at) {
    const QColor stone(46, 150, 150);
    const QColor pale(150, 222, 214);
    const QColor deep(28, 104, 112);
    const QColor base = mix(stone, deep, speckle(at) * 0.5);
    if (at.t > 0.78 && at.t < 0.86) return pale;
    if (at.t >= 0.93) return mix(stone, pale, 0.35);
    return base;
}

QColor spareShade(TexCoord at) {
    const QColor violet(150, 70, 220);
    const QColor lilac(222, 180, 255);
    const int cell = static_cast<int>(at.s * 10) + static_cast<int>(at.t * 8);
    // Ten columns, an even number, keep the checker alternating where s wraps round.
    return cell % 2 == 0 ? violet : lilac;
}

}  // namespace

QImage paintFigureBall() {
    return shadeTexels(kBallPictureSize, figureShade);
}
QImage paintPileBall() {
    return shadeTexels(kBallPictureSize, pileShade);
}
QImage paintSpareBall() {
    return shadeTexels(kBallPictureSize, spareShade);
}

}  // namespace kuvaro

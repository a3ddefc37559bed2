#include "MenuBallPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "TexelShader.h"
#include "view/NarrowWord.h"

namespace kuvaro {

namespace {

constexpr QSize kPictureSize{128, 128};

// The word is first drawn flat on a label covering the ball as seen on screen, then each
// texel looks up the label at the place where it shows.
constexpr int kLabelPixels = 512;
constexpr double kLabelReach = 1.0;  // ball radii from the centre to the label's edge

// Room for the word inside the ball's outline, in ball radii; the outline is an upright
// ellipse since the projection squeezes x.
constexpr double kWordWidth = 1.6;
constexpr double kWordHeight = 0.8;
constexpr double kOutlineWidth = 0.10;

QImage paintLabel(const MenuBallLook& look) {
    QImage label(kLabelPixels, kLabelPixels, QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    QPainter painter(&label);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kLabelPixels / 2.0, kLabelPixels / 2.0);
    painter.scale(kLabelPixels / (2 * kLabelReach), kLabelPixels / (2 * kLabelReach));
    const QPainterPath path = narrowBoldWord(
        look.word, QRectF(-kWordWidth / 2, -kWordHeight / 2, kWordWidth, kWordHeight));
    painter.strokePath(
        path, QPen(look.outline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, look.ink);
    return label;
}

QColor labelAt(const QImage& label, QPointF offset) {
    const int x = static_cast<int>((offset.x() + kLabelReach) / (2 * kLabelReach) * kLabelPixels);
    const int y = static_cast<int>((kLabelReach - offset.y()) / (2 * kLabelReach) * kLabelPixels);
    if (!label.rect().contains(x, y)) return Qt::transparent;
    return label.pixelColor(x, y);
}

}  // namespace

QImage paintMenuBall(const MenuBallLook& look) {
    const QImage label = paintLabel(look);
    return shadeTexels(kPictureSize, [&](TexCoord at) {
        const auto onScreen = screenOffset(look.pose, gluSpherePoint(at.s, at.t));
        if (!onScreen) return look.body;
        return blend(look.body, labelAt(label, *onScreen));
    });
}

}  // namespace kuvaro

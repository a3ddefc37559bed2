/*
 * Draws one motif, a ring of balls around a marker on a board, as a wide logo with the name beside
 * it and as a square icon of a chosen size. Both entry points paint back to front onto a
 * premultiplied image and convert it once the painter has ended. The helpers share the painter's
 * state: the background or tile must come before the ring, because it switches off the pen that
 * would otherwise outline the balls.
 */
#include "ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "BoardPicture.h"
#include "view/NarrowWord.h"

namespace kuvaro {

namespace {

constexpr QSize kIconSize{88, 46};
constexpr double kBallRadius = 4.6;
// Slightly more than a ball's diameter of 9.2, which leaves a gap of 0.4 between neighbours.
constexpr double kBallSpacing = 9.6;
constexpr QPointF kRingCentre{19.0, 23.0};

void paintBackground(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kIconSize.height());
    sky.setColorAt(0, QColor(48, 150, 214));
    sky.setColorAt(1, QColor(18, 92, 150));
    painter.fillRect(QRect(QPoint(0, 0), kIconSize), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 66, 94));
    // Centred on kRingCentre: the ring reaches 9.6 + 4.6 = 14.2 from the centre and the board
    // 15.5, so a rim of 1.3 shows.
    painter.drawRoundedRect(QRectF(3.5, 7.5, 31, 31), 3, 3);
}

void paintBall(QPainter& painter, QPointF centre, QColor colour) {
    // The highlight sits up and left of the centre, and the darkest stop falls on the lower right
    // edge.
    QRadialGradient shine(centre - QPointF(1.6, 1.6), kBallRadius * 1.6);
    shine.setColorAt(0, colour.lighter(170));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, colour.darker(220));
    painter.setBrush(shine);
    painter.drawEllipse(centre, kBallRadius, kBallRadius);
}

// Seven pile balls and one flying ball about to close the ring.
void paintRing(QPainter& painter) {
    const QColor pile(46, 170, 170);
    const QColor figure(255, 150, 30);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            const QPointF at = kRingCentre + QPointF(i, j) * kBallSpacing;
            // y grows downward, so i = 1, j = -1 is the top right ball, at (28.6, 13.4).
            paintBall(painter, at, (i == 1 && j == -1) ? figure : pile);
        }
    }
    painter.setBrush(kMarkerColour);
    painter.setPen(QPen(kMarkerColour.darker(180), 1));
    painter.drawRect(QRectF(kRingCentre - QPointF(3, 3), QSizeF(6, 6)));
}

void paintName(QPainter& painter) {
    // Starts right of the board, ends 3 pixels before the icon's edge, and is centred on the
    // ring's height of 23.
    const QRectF box(39, 15, kIconSize.width() - 42, 16);
    const QPainterPath name = narrowBoldWord("Kuvaro", box);
    // paintRing leaves the marker's pen set, which would outline the letters.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 40, 70));
    // The dark copy goes first, one pixel down and right, so that the light word covers all but
    // its shadow.
    painter.drawPath(name.translated(1, 1));
    painter.setBrush(QColor(255, 246, 214));
    painter.drawPath(name);
}

// The ring's part of the program icon: its board tile, 38 × 38 around the ring's centre.
constexpr double kTileSide = 38.0;

void paintTile(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kTileSide);
    sky.setColorAt(0, QColor(48, 150, 214));
    sky.setColorAt(1, QColor(18, 92, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kTileSide - 1, kTileSide - 1), 6, 6);
    painter.setBrush(QColor(52, 66, 94));
    painter.drawRoundedRect(QRectF(3.5, 3.5, 31, 31), 3, 3);
}

}  // namespace

QImage paintDesktopIcon(int side) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the tile's rounded corners leave some of them
    // uncovered.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in tile units: a side of 76 doubles every length.
    painter.scale(side / kTileSide, side / kTileSide);
    paintTile(painter);
    // The ring is drawn where the program icon has it, moved to the tile's middle.
    painter.translate(QPointF(kTileSide / 2, kTileSide / 2) - kRingCentre);
    paintRing(painter);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QImage paintProgramIcon() {
    QImage icon(kIconSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    paintRing(painter);
    paintName(painter);
    painter.end();
    return icon.convertToFormat(QImage::Format_RGB888);
}

}  // namespace kuvaro

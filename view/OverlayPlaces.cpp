#include "view/OverlayPlaces.h"

#include <QtMath>
#include <cmath>

#include "view/BoardPlacement.h"
#include "view/Camera.h"

namespace kuvaro {

namespace {

// A rectangle given in fractions of the side of the square the board fills,
// centred across; a viewport that is not square keeps it in its middle.
QRect CentredAcross(QSize viewport, double width, double top, double height) {
    const int side = qMin(viewport.width(), viewport.height());
    const int left = (viewport.width() - side) / 2;
    const int above = (viewport.height() - side) / 2;
    const int w = qRound(width * side);
    const int h = qRound(height * side);
    return {left + (side - w) / 2, above + qRound(top * side), w, h};
}

}  // namespace

QRect PauseSignPlace(QSize viewport) {
    return CentredAcross(viewport, 0.88, 0.25, 0.5);
}

QRect ScorePlace(QSize surface) {
    const int side = qMin(surface.width(), surface.height());
    const int beside = (surface.width() - side) / 2;
    const int above = (surface.height() - side) / 2;
    if (beside >= qRound(0.12 * side)) {
        // Three short lines, in the left band, level with the board's top.
        const int margin = qMax(2, qRound(0.08 * beside));
        const int lineHeight = qMin(qRound(0.06 * side), qRound(0.3 * beside));
        return {margin, above + qRound(0.04 * side), beside - 2 * margin, 3 * lineHeight};
    }
    if (above >= qRound(0.06 * side)) {
        // One line in the band above the board's square.
        const int margin = qMax(2, qRound(0.1 * above));
        const int height = qMin(above - 2 * margin, qRound(0.08 * side));
        return {(surface.width() - qRound(0.8 * side)) / 2, above - margin - height,
                qRound(0.8 * side), height};
    }
    // In a window the board fills the square; above the top row of the play
    // area, where the tops of its blocks show, a strip is left.
    return CentredAcross(surface, 0.8, 0.002, 0.038);
}

QRect NoticePlace(QSize viewport) {
    return CentredAcross(viewport, 0.34, 0.91, 0.08);
}

QRect HintPlace(QSize viewport) {
    // Shown unasked, it leaves every pixel of the board in sight: it begins
    // a small gap below the first whole row past the rim.
    const int side = qMin(viewport.width(), viewport.height());
    const int gap = qMax(1, side / 200);
    const int top = qCeil(BoardInStartingView(viewport).bottom()) + gap;
    const int height = qMin(viewport.height() - gap - top, qRound(0.08 * side));
    const int width = qRound(0.56 * side);
    return {(viewport.width() - width) / 2, top, width, qMax(0, height)};
}

QRectF BoardInStartingView(QSize viewport) {
    // The board lies in the plane the eye looks at straight on, from
    // CameraDistance: its edges are the plane's coordinates over the half
    // extent the field of view takes in at that distance.
    const double halfHeightSeen =
        CameraDistance * std::tan(qDegreesToRadians(FieldOfViewDegrees) / 2);
    const double halfWidthSeen =
        halfHeightSeen * StartingAspect(viewport.width(), viewport.height());
    const auto column = [&](double worldX) {
        return viewport.width() * (1 + worldX / halfWidthSeen) / 2;
    };
    const auto row = [&](double worldY) {
        return viewport.height() * (1 - worldY / halfHeightSeen) / 2;
    };
    return {QPointF(column(-HalfBoardWidth), row(BoardHeight - HalfBoardHeight)),
            QPointF(column(BoardWidth - HalfBoardWidth), row(-HalfBoardHeight))};
}

}  // namespace kuvaro

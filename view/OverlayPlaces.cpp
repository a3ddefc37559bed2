#include "view/OverlayPlaces.h"

#include <QtMath>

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

QRect ScorePlace(QSize viewport) {
    return CentredAcross(viewport, 0.8, 0.01, 0.08);
}

QRect NoticePlace(QSize viewport) {
    return CentredAcross(viewport, 0.34, 0.91, 0.08);
}

QRect HintPlace(QSize viewport) {
    return CentredAcross(viewport, 0.56, 0.91, 0.08);
}

}  // namespace kuvaro

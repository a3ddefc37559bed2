/*
 * Works out the main window's size and place: the client area grows by its frame, is fitted and
 * centred as a whole, then gives the frame back.
 */
#include "app/window/FormPlacement.h"

#include <QtMath>

namespace kuvaro {

QSize scaledToDensity(QSize designed, qreal logicalDotsPerInch) {
    // At 96 dots per inch the scale is 0.8, and 518 x 495 becomes 414 x 396.
    const qreal scale = logicalDotsPerInch / 120.0;
    return {qRound(designed.width() * scale), qRound(designed.height() * scale)};
}

QRect fitAndCentre(QSize outer, const QRect& screen) {
    // On a screen 600 high, 620 becomes 580 but 600 stays 600.
    if (screen.height() < outer.height()) outer.setHeight(screen.height() - 20);
    if (screen.width() < outer.width()) outer.setWidth(screen.width() - 20);
    // Integer division truncates toward zero, as the halves must.
    const int left = (screen.width() - outer.width()) / 2;
    const int top = (screen.height() - outer.height()) / 2;
    return {screen.topLeft() + QPoint(left, top), outer};
}

WindowPlacement placeInFrame(QSize clientSize, const QMargins& frame, const QRect& screen) {
    const QRect outer = fitAndCentre(clientSize.grownBy(frame), screen);
    return {outer.size().shrunkBy(frame), outer.topLeft()};
}

}  // namespace kuvaro

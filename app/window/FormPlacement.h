#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kuvaro {

// The main window's client area as laid out at 120 pixels per inch.
constexpr QSize designedClientSize{518, 495};

// A size laid out at 120 pixels per inch, scaled to a screen's density.
QSize scaledToDensity(QSize designed, qreal logicalDotsPerInch);

// The outer (frame) rectangle of a window of the given outer size on the given
// screen: a side longer than the screen becomes the screen's side less 20,
// then the window is centred, each half truncated.
QRect fitAndCentre(QSize outer, const QRect& screen);

// Where a window goes whose client area is laid out at clientSize, inside a
// frame of the given margins (title bar and borders): its outer size fitted
// to the screen and centred as above, and its client area what the frame
// leaves of that outer size.
struct WindowPlacement {
    QSize client;
    QPoint framePosition;
};
WindowPlacement placeInFrame(QSize clientSize, const QMargins& frame, const QRect& screen);

}  // namespace kuvaro

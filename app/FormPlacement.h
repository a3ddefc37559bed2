#pragma once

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

}  // namespace kuvaro

#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

namespace kuvaro {

// Where the overlays stand in the square viewport of the board, in pixels (y
// downward). In the starting view the four balls stand near the corners of
// the board, their inner edges about a fifth of the side in from each edge,
// and the board reaches to 0.08 of the side from the top and bottom. So:
//
// the pause sign fills the band between the upper and the lower balls,
// across nearly the whole width;
QRect PauseSignPlace(QSize viewport);
// the score, laid out in the whole surface the window draws on (y downward),
// stands where it covers none of the board: in the band beside the board's
// square when the surface leaves one wide enough (full screen on a wide
// screen), else in the band above it (a tall screen), else, in a window,
// above the board, clear of every cell of the play area and its blocks;
QRect ScorePlace(QSize surface);
// a notice stands below the board, clear of the lower balls;
QRect NoticePlace(QSize viewport);
// the first start's hint, shown unasked, stands below the board too, in the
// whole pixels clear of the board and its rim, as wide as the lower balls
// let it.
QRect HintPlace(QSize viewport);

// Where the board, its rim included, shows in the viewport in the starting
// view: its edges in pixels, y downward.
QRectF BoardInStartingView(QSize viewport);

}  // namespace kuvaro

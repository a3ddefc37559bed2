#pragma once

#include <QRect>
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
// the score stands above the board, clear of the upper balls;
QRect ScorePlace(QSize viewport);
// a notice stands below the board, clear of the lower balls;
QRect NoticePlace(QSize viewport);
// the first start's hint stands there too, as wide as the lower balls let it.
QRect HintPlace(QSize viewport);

}  // namespace kuvaro

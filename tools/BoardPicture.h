#pragma once

#include <QColor>
#include <QImage>

namespace kuvaro {

// The marker block shows a single texel of the board picture, on its left edge near the
// bottom, so the board's rim carries the marker's colour.
inline const QColor kMarkerColour{240, 64, 72};

// The board: a quiet slate checker of 20 × 20 cells centred on the whole numbers where the
// balls sit, with faint seams, framed by a rim in the marker's colour.
QImage paintBoard();

}  // namespace kuvaro

#pragma once

#include <QImage>

namespace kuvaro {

// The About dialog's 88 × 46 logo: the pile's ring of balls closing around the marker,
// and the game's name.
QImage paintProgramIcon();

// The desktop's square icon of side × side pixels, from the same artwork: the ring of
// balls closing around the marker on its board, on a rounded tile of the program icon's
// sky, with a clear background around the tile.
QImage paintDesktopIcon(int side);

}  // namespace kuvaro

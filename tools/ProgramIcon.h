#pragma once

#include <QImage>

namespace kuvaro {

// The About dialog's 88 × 46 logo: the pile's ring of balls closing around the marker,
// and the game's name.
QImage paintProgramIcon();

}  // namespace kuvaro

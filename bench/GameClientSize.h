#pragma once

#include <QSize>

namespace kuvaro {

// The main window's client area at its first frame on the primary screen:
// the designed size scaled to the screen's density, made square by height.
QSize gameClientSize();

}  // namespace kuvaro

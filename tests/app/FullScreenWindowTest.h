#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "ProgramFixture.h"

namespace kuvaro {

// The game with its figure held still, its window as it opened, ready to go
// full screen; skipped where no window manager would make it so.
class FullScreenFixture : public ProgramFixture {
protected:
    void SetUp() override;
    // F11, and the window filling the screen with its frame drawn.
    bool enterFullScreen();
    // The frame drawn from the state as it stands and read back before it is
    // presented: Wayland keeps nothing of a frame once it is presented.
    QImage unpresentedFrame();
    // Where the ball at world (x, y) shows, in the window's coordinates.
    QPoint ballPoint(double worldX, double worldY);

    QRect windowed_;
};

}  // namespace kuvaro

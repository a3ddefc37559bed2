#pragma once

#include "view/Overlay.h"
#include "view/SignImages.h"

namespace kuvaro {

// The "Paused" sign with the keys, laid over the middle of the frame while
// the game is paused. The game paints it itself, at the size it takes on the
// screen, so it needs no picture file and stays sharp at any window size.
class PauseSign {
public:
    // Draws the sign over whatever the frame holds (see Overlay), painting it
    // first when the viewport's size or the keys listed are new. Needs the
    // context current.
    void Draw(PauseSignKeys keys = PauseSignKeys::Keyboard);
    // Frees the texture; needs the context current.
    void Release() { overlay_.Release(); }

private:
    Overlay overlay_;
    PauseSignKeys painted_ = PauseSignKeys::Keyboard;
};

}  // namespace kuvaro

#pragma once

#include "view/Overlay.h"

namespace kuvaro {

// The "Paused" sign laid over the middle of the frame while the game is
// paused. The game paints it itself as it starts, so it needs no picture file.
class PauseSign {
public:
    // Paints the sign into its texture. Needs the context current.
    void Load();
    // Draws the sign over whatever the frame holds (see Overlay).
    void Draw() const;
    // Frees the texture; needs the context current.
    void Release() { overlay_.Release(); }

private:
    Overlay overlay_;
};

}  // namespace kuvaro

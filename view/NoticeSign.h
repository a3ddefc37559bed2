#pragma once

#include "game/PlayerChoices.h"
#include "view/Overlay.h"

namespace kuvaro {

// The short sign that confirms a choice ("Sound off", "Sound on"), laid over
// the bottom middle of the frame, between the two lower balls, so that it
// never hides the pause sign.
class NoticeSign {
public:
    // Paints the signs into their textures. Needs the context current.
    void Load();
    // Draws the notice's sign over the frame; nothing for Notice::None.
    void Draw(Notice notice) const;
    // Frees the textures; needs the context current.
    void Release();

private:
    Overlay soundOff_;
    Overlay soundOn_;
};

}  // namespace kuvaro

#pragma once

#include <QString>
#include "game/PlayerChoices.h"

#include "view/Overlay.h"

namespace kuvaro {

// What the notice's sign says, with the volume for Notice::Volume; empty
// for Notice::None.
QString NoticeText(Notice notice, int32_t volume = 0);

// The short sign that confirms a choice ("Sound off", "Volume 70"), or the
// hint of the very first start, laid below the board between the two lower
// balls, so that it never hides the pause sign or the score.
class NoticeSign {
public:
    // Draws the notice's sign over the frame, painting it first when its
    // text is new or the viewport's size is; nothing for Notice::None.
    void Draw(Notice notice, int32_t volume = 0);
    // Frees the texture; needs the context current.
    void Release();

private:
    Overlay overlay_;
    QString painted_;
};

}  // namespace kuvaro

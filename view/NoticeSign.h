#pragma once

#include <QString>
#include "game/PlayerChoices.h"

#include "view/Overlay.h"

namespace kuvaro {

// What the notice's sign says; empty for Notice::None.
QString NoticeText(Notice notice);

// The short sign that confirms a choice ("Sound off", "Sound on"), or the
// hint of the very first start, laid below the board between the two lower
// balls, so that it never hides the pause sign or the score.
class NoticeSign {
public:
    // Draws the notice's sign over the frame, painting it first when it is
    // new or the viewport's size is; nothing for Notice::None.
    void Draw(Notice notice);
    // Frees the texture; needs the context current.
    void Release();

private:
    Overlay overlay_;
    Notice painted_ = Notice::None;
};

}  // namespace kuvaro

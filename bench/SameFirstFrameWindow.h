#pragma once

#include <string>

#include "BareStartupWindow.h"
#include "game/FramePicture.h"
#include "view/Camera.h"

namespace kuvaro {

// The game's first frame without the game: the bare window, with the game's
// pictures read and its display lists built before it shows (SetupScene),
// and at the first expose the frame the game starts with (the marker's block
// and a figure of four) drawn with the game's own drawing. No rules, no
// timers, no dialogs and no widgets.
class SameFirstFrameWindow : public BareStartupWindow {
public:
    SameFirstFrameWindow(QSize clientSize, const std::string& pictureDir);

protected:
    void drawFirstFrame() override;

private:
    Camera camera_;
    FramePicture picture_;
};

}  // namespace kuvaro

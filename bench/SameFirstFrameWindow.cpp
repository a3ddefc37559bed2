#include "SameFirstFrameWindow.h"

#include <cmath>

#include "view/FrameDrawing.h"
#include "view/Scene.h"

namespace kuvaro {

namespace {

// The start of a game: the marker's block, and a line of four flying in from
// the top.
FramePicture StartingPicture() {
    FramePicture picture;
    picture.MarkerX = BoardWidth / 2 + 2;
    picture.MarkerY = BoardHeight / 2 + 2;
    picture.PlayArea.set(picture.MarkerX, picture.MarkerY, 1);
    for (int j = 1; j <= 4; ++j)
        picture.Figure.set(2, j, 1);
    picture.FigureX = BoardWidth / 2 - 2;
    picture.FigureY = BoardHeight - 4;
    return picture;
}

}  // namespace

SameFirstFrameWindow::SameFirstFrameWindow(QSize clientSize, const std::string& pictureDir)
    : BareStartupWindow(clientSize), picture_(StartingPicture()) {
    SetupScene(pictureDir);
}

void SameFirstFrameWindow::drawFirstFrame() {
    const int side = static_cast<int>(std::lround(height() * devicePixelRatio()));
    camera_.FormResize(side, side);
    DrawFrame(picture_);
}

}  // namespace kuvaro

#include "app/dialogs/LessonPictures.h"

#include <algorithm>
#include <cmath>

#include "app/window/TfrmGL.h"
#include "view/OffscreenFrame.h"

namespace kuvaro {

namespace {

// The frame is drawn this many times larger than the picture and brought
// down, which smooths the edges of the blocks.
constexpr int Oversampling = 3;
// Frames larger than this are not asked of the renderer.
constexpr int LargestFrame = 2048;

// The square around the centre of the rectangle, as wide as its longer side,
// kept inside the frame.
QRect SquareAround(const QRect& rect, int frameSide) {
    const int side = std::min(std::max(rect.width(), rect.height()), frameSide);
    const int left = std::clamp(rect.center().x() - side / 2, 0, frameSide - side);
    const int top = std::clamp(rect.center().y() - side / 2, 0, frameSide - side);
    return {left, top, side, side};
}

}  // namespace

QImage DrawLessonPicture(TfrmGL& window, const FramePicture& picture, bool withGuide,
                         const CellArea& area, int side) {
    if (side <= 0 || !window.makeCurrent()) return {};
    // The part of a frame the area takes, to draw the frame large enough.
    constexpr int Probe = 1000;
    const QRect probe = SquareAround(CellAreaOnFrame(area, Probe), Probe);
    if (probe.isEmpty()) return {};
    const int frameSide =
        std::min(LargestFrame, static_cast<int>(std::ceil(static_cast<double>(Oversampling * side) *
                                                          Probe / probe.height())));
    const QImage frame = DrawFrameOffscreen(picture, withGuide, frameSide);
    if (frame.isNull()) return {};
    const QRect cut = SquareAround(CellAreaOnFrame(area, frameSide), frameSide);
    return frame.copy(cut).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kuvaro

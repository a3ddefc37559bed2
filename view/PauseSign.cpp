#include "view/PauseSign.h"

#include "view/SignImages.h"

namespace kuvaro {

namespace {

// The sign's place in normalised device coordinates: across the middle of the
// square viewport, as wide against its height as its picture (4 to 1).
constexpr GLfloat SignHalfWidth = 0.6f;
constexpr GLfloat SignHalfHeight = 0.15f;

}  // namespace

void PauseSign::Load() {
    overlay_.Upload(PaintPauseSign());
}

void PauseSign::Draw() const {
    overlay_.Draw(QRectF(-SignHalfWidth, -SignHalfHeight, 2 * SignHalfWidth, 2 * SignHalfHeight));
}

}  // namespace kuvaro

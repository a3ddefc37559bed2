/*
 * Keeps the painted sign in an overlay between calls; its size starts out invalid, so the first
 * non-empty place is always painted.
 */
#include "view/PauseSign.h"

#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

void PauseSign::Draw(PauseSignKeys keys) {
    const QRect place = PauseSignPlace(ViewportSize());
    if (place.isEmpty()) return;
    if (overlay_.size() != place.size() || keys != painted_) {
        overlay_.Upload(PaintPauseSign(place.size(), keys));
        painted_ = keys;
    }
    overlay_.DrawAt(place.topLeft());
}

}  // namespace kuvaro

#include "view/PauseSign.h"

#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

void PauseSign::Draw() {
    const QRect place = PauseSignPlace(ViewportSize());
    if (place.isEmpty()) return;
    if (overlay_.size() != place.size()) overlay_.Upload(PaintPauseSign(place.size()));
    overlay_.DrawAt(place.topLeft());
}

}  // namespace kuvaro

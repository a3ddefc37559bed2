/*
 * Shows a short text sign over the frame, keeping its painted texture between frames. Each draw
 * works out the place from the current viewport and the text from the notice, and repaints only
 * when one of them has changed the sign.
 */
#include "view/NoticeSign.h"

#include <QCoreApplication>

#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

QString NoticeText(Notice notice, int32_t volume) {
    switch (notice) {
        case Notice::SoundOff:
            return QCoreApplication::translate("Notice", "Sound off");
        case Notice::SoundOn:
            return QCoreApplication::translate("Notice", "Sound on");
        case Notice::Volume:
            return QCoreApplication::translate("Notice", "Volume %1").arg(volume);
        case Notice::FirstHint:
            return QCoreApplication::translate("Notice", "P: the keys    H: how to play");
        case Notice::None:
            break;
    }
    return {};
}

namespace {

// The hint has more to say than a choice's notice, and more room.
QRect PlaceOf(Notice notice, QSize viewport) {
    return notice == Notice::FirstHint ? HintPlace(viewport) : NoticePlace(viewport);
}

}  // namespace

void NoticeSign::Draw(Notice notice, int32_t volume) {
    if (notice == Notice::None) return;
    const QRect place = PlaceOf(notice, ViewportSize());
    if (place.isEmpty()) return;
    const QString text = NoticeText(notice, volume);
    // The text stands in for both notice and volume: going from "Volume 70" to "Volume 80"
    // repaints, while a sign that only moves keeps its texture.
    if (text != painted_ || overlay_.size() != place.size()) {
        overlay_.Upload(PaintWordSign(text, place.size()));
        painted_ = text;
    }
    overlay_.DrawAt(place.topLeft());
}

void NoticeSign::Release() {
    overlay_.Release();
    // With no remembered text, the next draw paints and uploads again.
    painted_.clear();
}

}  // namespace kuvaro

#include "view/NoticeSign.h"

#include <QCoreApplication>

#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

QString NoticeText(Notice notice) {
    switch (notice) {
        case Notice::SoundOff:
            return QCoreApplication::translate("Notice", "Sound off");
        case Notice::SoundOn:
            return QCoreApplication::translate("Notice", "Sound on");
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

void NoticeSign::Draw(Notice notice) {
    if (notice == Notice::None) return;
    const QRect place = PlaceOf(notice, ViewportSize());
    if (place.isEmpty()) return;
    if (notice != painted_ || overlay_.size() != place.size()) {
        overlay_.Upload(PaintWordSign(NoticeText(notice), place.size()));
        painted_ = notice;
    }
    overlay_.DrawAt(place.topLeft());
}

void NoticeSign::Release() {
    overlay_.Release();
    painted_ = Notice::None;
}

}  // namespace kuvaro

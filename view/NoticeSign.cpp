#include "view/NoticeSign.h"

#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

namespace {

QString WordOf(Notice notice) {
    return notice == Notice::SoundOff ? QStringLiteral("Sound off") : QStringLiteral("Sound on");
}

}  // namespace

void NoticeSign::Draw(Notice notice) {
    if (notice == Notice::None) return;
    const QRect place = NoticePlace(ViewportSize());
    if (place.isEmpty()) return;
    if (notice != painted_ || overlay_.size() != place.size()) {
        overlay_.Upload(PaintWordSign(WordOf(notice), place.size()));
        painted_ = notice;
    }
    overlay_.DrawAt(place.topLeft());
}

void NoticeSign::Release() {
    overlay_.Release();
    painted_ = Notice::None;
}

}  // namespace kuvaro

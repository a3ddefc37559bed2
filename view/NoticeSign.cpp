#include "view/NoticeSign.h"

#include "view/SignImages.h"

namespace kuvaro {

namespace {

// 3 to 1, as its picture, low in the square viewport; the lower balls stand
// farther out at either side.
const QRectF NoticePlace(-0.3, -0.92, 0.6, 0.2);
constexpr QSize NoticeSize(192, 64);

}  // namespace

void NoticeSign::Load() {
    soundOff_.Upload(PaintWordSign(QStringLiteral("Sound off"), NoticeSize));
    soundOn_.Upload(PaintWordSign(QStringLiteral("Sound on"), NoticeSize));
}

void NoticeSign::Draw(Notice notice) const {
    switch (notice) {
        case Notice::SoundOff:
            soundOff_.Draw(NoticePlace);
            break;
        case Notice::SoundOn:
            soundOn_.Draw(NoticePlace);
            break;
        case Notice::None:
            break;
    }
}

void NoticeSign::Release() {
    soundOff_.Release();
    soundOn_.Release();
}

}  // namespace kuvaro

#include "view/SignImages.h"

#include <QPainter>

#include "view/NarrowWord.h"

namespace kuvaro {

namespace {

constexpr int kFrameWidth = 4;
const QColor kSignPanel{255, 244, 214};
const QColor kSignInk{20, 24, 40};

}  // namespace

QImage PaintWordSign(const QString& word, QSize size) {
    QImage sign(size, QImage::Format_ARGB32_Premultiplied);
    sign.fill(kSignInk);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect panel = sign.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.fillRect(panel, kSignPanel);
    // The word fills most of the panel's height and stays clear of the frame.
    const QRectF wordBox = QRectF(panel).adjusted(16, 10, -16, -10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSignInk);
    painter.drawPath(narrowBoldWord(word, wordBox));
    painter.end();
    return sign;
}

QImage PaintPauseSign() {
    return PaintWordSign(QStringLiteral("Paused"), QSize(256, 64));
}

}  // namespace kuvaro

/*
 * Builds the sign from back to front in memory: ink over the whole image, a lighter panel on top,
 * then the word as a filled outline.
 */
#include "view/PauseSignImage.h"

#include <QPainter>

#include "view/NarrowWord.h"

namespace kuvaro {

namespace {

constexpr QSize kSignSize{256, 64};
constexpr int kFrameWidth = 4;
const QColor kPauseSignPanel{255, 244, 214};
const QColor kPauseSignInk{20, 24, 40};

}  // namespace

QImage PaintPauseSign() {
    QImage sign(kSignSize, QImage::Format_ARGB32_Premultiplied);
    sign.fill(kPauseSignInk);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves the first fill showing as a 4-pixel border around a panel of 248 by 56.
    const QRect panel = sign.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.fillRect(panel, kPauseSignPanel);
    // The word fills most of the panel's height and stays clear of the frame.
    const QRectF wordBox = QRectF(panel).adjusted(16, 10, -16, -10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPauseSignInk);
    painter.drawPath(narrowBoldWord(QStringLiteral("Paused"), wordBox));
    // Painting must end before the image it draws on is handed back.
    painter.end();
    return sign;
}

}  // namespace kuvaro

/*
 * Turns a word into a filled-outline path fitted to a box, measuring it at a fixed size first.
 */
#include "NarrowWord.h"

#include <QFont>
#include <QTransform>
#include <algorithm>

namespace kuvaro {

namespace {
constexpr double kSqueeze = 0.84;
}

QPainterPath narrowBoldWord(const QString& word, const QRectF& box) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF bounds = path.boundingRect();
    const double scale =
        std::min(box.width() / (bounds.width() * kSqueeze), box.height() / bounds.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    // Calls apply last to first: centre on the origin, scale, move to the box. Bounds 200 x 100 in
    // an 84 x 100 box give scale 0.5, so 84 x 50.
    fit.scale(scale * kSqueeze, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(path);
}

}  // namespace kuvaro

#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace kuvaro {

// `word` in DejaVu Sans Bold, squeezed sideways so it stands taller in a narrow space, and
// scaled to fit centred in `box`. The squeeze is done here rather than by asking for a
// condensed face, which not every machine that builds the game has.
QPainterPath narrowBoldWord(const QString& word, const QRectF& box);

}  // namespace kuvaro

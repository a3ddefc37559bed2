#pragma once

#include <QImage>
#include <QString>

namespace kuvaro {

// The signs the game lays over the board, painted as the game starts: they
// are part of the program, not pictures beside it. Each is dark bold letters
// on a light panel with a dark frame.

// A word across a sign of the given size.
QImage PaintWordSign(const QString& word, QSize size);

// "Paused", 256 × 64 (the sign's 4 to 1 on screen).
QImage PaintPauseSign();

}  // namespace kuvaro

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kuvaro {

// The signs the game lays over the board, painted as they are needed, at the
// size they take on the screen: they are part of the program, not pictures
// beside it. Each is dark letters on a light panel with a dark frame.

// One word across the sign: "Sound off", "Sound on".
QImage PaintWordSign(const QString& word, QSize size);

// What the pause sign lists: the keyboard's keys, or, with a gamepad plugged
// in, the pad's buttons for the game's own actions and the keys of the rest.
enum class PauseSignKeys { Keyboard, Gamepad };

// "Paused" across the top, and under it the keys in two columns of short
// lines: what each key does.
QImage PaintPauseSign(QSize size, PauseSignKeys keys = PauseSignKeys::Keyboard);
// The letters' height of the key lines on a pause sign of that size, in
// pixels: as large as lets every line fit its place.
int PauseSignKeyFontPixels(QSize size, PauseSignKeys keys = PauseSignKeys::Keyboard);

// One line of text across the sign, as large as fits: the score.
QImage PaintLineSign(const QString& line, QSize size);
// Lines of text one under the other, each in one of rows equal rows from the
// top, all in one size, as large as lets every line fit.
QImage PaintLinesSign(const QStringList& lines, int rows, QSize size);

}  // namespace kuvaro

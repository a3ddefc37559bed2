#pragma once

#include <QImage>

namespace kuvaro {

// The small balls are drawn unturned, so their +z pole (the top rows of the picture) faces
// the player: stripes across s show as spokes, bands of t as rings around the centre.

// The flying figure: bright orange and gold spokes, like a beach ball.
QImage paintFigureBall();

// The pile: calm speckled teal stone with a pale ring.
QImage paintPileBall();

// The ball of the list that is built but never drawn: violet with a checker.
QImage paintSpareBall();

}  // namespace kuvaro

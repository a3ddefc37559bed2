#pragma once

#include <QPoint>
#include <array>

class QOpenGLContext;
class QWindow;

namespace kuvaro {

// The floor for the game's frame: only the sphere list calls a full board
// needs, at the same places and under the same camera (list 2 at each of the
// 400 cells, list 1 at each figure block), with the clear and the swap, and
// nothing of the game. The context must be current on the window.
void drawBareListFrame(const std::array<QPoint, 4>& figureCells, QOpenGLContext& context,
                       QWindow& window);

}  // namespace kuvaro

#pragma once

#include <QPoint>
#include <array>

#include "game/GameState.h"

namespace kuvaro {

// The heaviest frame the game can draw: every one of the 400 play-area
// cells holds a pile block, and a square figure of four blocks flies in
// just above the top row.
void fillBoardForBench(GameState& state);

// The fullest board on which the arrows still shift the pile: every
// play-area cell holds a block but column 18, so the right arrow may shift,
// then the left one, and so on in turn (each right shift pushes column 20
// out), and but the two cells beside the marker at (12, 12), so that no ring
// is complete; the one block relocation in 29 shifts can fill only one of
// them. A square figure of four flies up the right margin, clear of the pile,
// and leaves the flight bounds after 29 steps; the figure spawned then (from
// the large-y edge) overlaps the pile, which refuses every shift after that.
void fillBoardForBurst(GameState& state);

// Board positions of the flying figure's four blocks, in the order the
// frame draws them.
std::array<QPoint, 4> flyingFigureCells(const GameState& state);

}  // namespace kuvaro

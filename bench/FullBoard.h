#pragma once

#include <QPoint>
#include <array>

#include "game/GameState.h"

namespace kuvaro {

// The heaviest frame the game can draw: every one of the 400 play-area
// cells holds a pile block, and a square figure of four blocks flies in
// just above the top row.
void fillBoardForBench(GameState& state);

// Board positions of the flying figure's four blocks, in the order the
// frame draws them.
std::array<QPoint, 4> flyingFigureCells(const GameState& state);

}  // namespace kuvaro

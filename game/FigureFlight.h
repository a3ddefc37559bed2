#pragma once

#include <cstdint>

#include "GameState.h"

namespace kuvaro {

// The collision rule: with Figure[0, 0] over Board[x, y], a figure cell and the
// board cell under it collide when their sum exceeds 1. Only cells i, j = 1..5
// are looked at, as every landing writes only those. An empty figure never
// collides.
bool FigureCollidesAt(const BoardGrid& board, const FigureGrid& figure, int32_t x, int32_t y);

// Whether a figure with Figure[0, 0] at (x, y) has left the flight bounds,
// upon which the next spawn replaces it.
constexpr bool OutsideFlightBounds(int32_t x, int32_t y) {
    return x < -1 || x > BoardWidth + 1 || y < -1 || y > BoardHeight + 7;
}

}  // namespace kuvaro

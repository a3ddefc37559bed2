#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "game/FramePicture.h"
#include "game/GameState.h"

namespace kuvaro {

// A cell by its two indices: [x, y] of Board, or [i, j] of Figure.
struct Cell {
    int32_t x;
    int32_t y;
    auto operator<=>(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell);

// Sets each listed cell to 1.
void placeBlocks(BoardGrid& board, std::initializer_list<Cell> cells);
void placeBlocks(FigureGrid& figure, std::initializer_list<Cell> cells);

// Every cell holding a non-zero value, ordered by x, then y.
std::vector<Cell> blocksOf(const BoardGrid& board);
std::vector<Cell> blocksOf(const FigureGrid& figure);
std::vector<Cell> blocksOf(const PlayAreaGrid& playArea);

// The board cells under the figure's blocks where it stands now.
std::vector<Cell> figureBlocksOnBoard(const GameState& state);

// The eight cells around (x, y), or the sixteen at distance 2.
std::vector<Cell> ringCells(Cell centre, int32_t distance);

// A clean board: empty, with only the marker's block at (markerX, markerY).
void resetToMarker(GameState& state, Cell marker);

// Whether every cell of the grid holds 0 or 1.
bool holdsOnlyZeroAndOne(const BoardGrid& board);
bool holdsOnlyZeroAndOne(const FigureGrid& figure);

}  // namespace kuvaro

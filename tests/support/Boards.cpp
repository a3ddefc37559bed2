/*
 * Converts between grids and lists of cells so that tests can state positions instead of whole
 * grids. The placing functions write 1 into the listed cells, and the blocksOf overloads share one
 * scan that lists the non-zero cells in a fixed order.
 */
#include "Boards.h"

namespace kuvaro {

namespace {

// Goes column by column, so (0, 5) comes before (1, 0). A list compared with the result element by
// element needs that order.
template <int Columns, int Rows>
std::vector<Cell> blocksIn(const CellGrid<Columns, Rows>& grid) {
    std::vector<Cell> cells;
    for (int32_t x = 0; x < Columns; ++x) {
        for (int32_t y = 0; y < Rows; ++y) {
            if (grid.at(x, y) != 0) cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << '(' << cell.x << ", " << cell.y << ')';
}

// Cells not listed keep their value, so repeated calls add up.
void placeBlocks(BoardGrid& board, std::initializer_list<Cell> cells) {
    for (const Cell& c : cells)
        board.set(c.x, c.y, 1);
}

void placeBlocks(FigureGrid& figure, std::initializer_list<Cell> cells) {
    for (const Cell& c : cells)
        figure.set(c.x, c.y, 1);
}

std::vector<Cell> blocksOf(const BoardGrid& board) {
    return blocksIn(board);
}
std::vector<Cell> blocksOf(const FigureGrid& figure) {
    return blocksIn(figure);
}
std::vector<Cell> blocksOf(const PlayAreaGrid& playArea) {
    return blocksIn(playArea);
}

// Nothing is clipped to the board: with FigureX at -1, a block in figure column 0 comes out at x =
// -1.
std::vector<Cell> figureBlocksOnBoard(const GameState& state) {
    std::vector<Cell> cells;
    for (const Cell& c : blocksOf(state.Figure))
        cells.push_back({state.FigureX + c.x, state.FigureY + c.y});
    return cells;
}

// Gives the edge of a square, not a circle: distance 1 yields 8 cells, distance 2 yields 16, and
// distance 0 the centre once.
std::vector<Cell> ringCells(Cell centre, int32_t distance) {
    std::vector<Cell> cells;
    for (int32_t dx = -distance; dx <= distance; ++dx) {
        for (int32_t dy = -distance; dy <= distance; ++dy) {
            const bool onRing =
                dx == -distance || dx == distance || dy == -distance || dy == distance;
            if (onRing) cells.push_back({centre.x + dx, centre.y + dy});
        }
    }
    return cells;
}

// The board is cleared first, or the marker's own block would be wiped. Other parts of the state
// are left alone.
void resetToMarker(GameState& state, Cell marker) {
    state.Board.clear();
    state.MarkerX = marker.x;
    state.MarkerY = marker.y;
    state.Board.set(marker.x, marker.y, 1);
}

bool holdsOnlyZeroAndOne(const BoardGrid& board) {
    return board.allCellsWithin(0, 1);
}
bool holdsOnlyZeroAndOne(const FigureGrid& figure) {
    return figure.allCellsWithin(0, 1);
}

}  // namespace kuvaro

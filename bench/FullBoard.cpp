#include "FullBoard.h"

#include <stdexcept>

namespace kuvaro {

void fillBoardForBench(GameState& state) {
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y)
            state.Board.set(x, y, 1);
    }
    // A square of four in the figure's cells [1..2, 1..2], above the pile's
    // top row; flying down it stops where it stands, which the guide shows.
    state.Figure.clear();
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j)
            state.Figure.set(i, j, 1);
    }
    state.FigureX = BoardWidth / 2 - 2;
    state.FigureY = BoardHeight;
    state.FigureDX = 0;
    state.FigureDY = -1;
}

void fillBoardForBurst(GameState& state) {
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y)
            state.Board.set(x, y, x == BoardWidth - 2 ? 0 : 1);
    }
    state.MarkerX = BoardWidth / 2 + 2;
    state.MarkerY = BoardHeight / 2 + 2;
    state.Board.set(state.MarkerX - 1, state.MarkerY, 0);
    state.Board.set(state.MarkerX + 1, state.MarkerY, 0);
    state.Figure.clear();
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j)
            state.Figure.set(i, j, 1);
    }
    // Blocks in columns 21 and 22, rows 0 and 1, flying toward larger y.
    state.FigureX = BoardWidth - 1;
    state.FigureY = -1;
    state.FigureDX = 0;
    state.FigureDY = 1;
    state.StepCount = 5;
    state.MoveCount = 0;
    // The next spawn comes from the large-y edge, over the pile's top rows.
    state.SpawnSide = 0;
}

std::array<QPoint, 4> flyingFigureCells(const GameState& state) {
    std::array<QPoint, 4> cells;
    std::size_t found = 0;
    for (int i = 0; i < FigureGrid::Columns; ++i) {
        for (int j = 0; j < FigureGrid::Rows; ++j) {
            if (state.Figure.at(i, j) != 1) continue;
            if (found == cells.size()) throw std::logic_error("figure of more than four blocks");
            cells[found++] = QPoint(state.FigureX + i, state.FigureY + j);
        }
    }
    if (found != cells.size()) throw std::logic_error("figure of fewer than four blocks");
    return cells;
}

}  // namespace kuvaro

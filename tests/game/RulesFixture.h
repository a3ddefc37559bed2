#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Boards.h"
#include "GameHarness.h"
#include "game/Keys.h"

namespace kuvaro {

// A game on the fake platform, with the program started at time 0 unless a
// test says otherwise.
class RulesTest : public ::testing::Test {
protected:
    GameState& state() { return harness.state(); }
    Game& game() { return harness.game; }
    FakePlatform& platform() { return harness.platform; }

    // Starts the program with the first spawn drawing the given shape.
    void startWithShape(int32_t shape) {
        platform().queueRandom({shape});
        harness.startProgram();
    }

    // The board's blocks; every cell must hold 0 or 1 as well.
    std::vector<Cell> boardBlocks() {
        EXPECT_TRUE(holdsOnlyZeroAndOne(state().Board));
        return blocksOf(state().Board);
    }

    GameHarness harness;
};

// A figure in flight over an empty board far from everything else: the
// marker alone at the given cell, the figure of the given shape cells at
// (x, y) moving by (dx, dy), StepCount past the first step.
inline void placeFlyingFigure(GameState& s, std::initializer_list<Cell> cells, Cell at,
                              Cell motion) {
    s.Figure.clear();
    placeBlocks(s.Figure, cells);
    s.FigureX = at.x;
    s.FigureY = at.y;
    s.FigureDX = motion.x;
    s.FigureDY = motion.y;
    s.StepCount = 5;
}

// Shape 3, the line of four along y at i = 2.
inline constexpr std::initializer_list<Cell> LineOfFour = {{2, 1}, {2, 2}, {2, 3}, {2, 4}};

}  // namespace kuvaro

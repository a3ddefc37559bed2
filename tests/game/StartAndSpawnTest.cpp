/*
 * Checks how a game begins, how each figure enters and what a board reset touches. Some tests
 * start the program and move the fake clock, so that spawns come from timer ticks; others call
 * SpawnFigure or ResetBoard directly on a fresh state. Both ways work on the one GameState in the
 * fixture's harness, whose SpawnSide carries over from spawn to spawn and decides where the next
 * figure appears. A random draw has to be queued before the spawn that is to use it.
 */
#include <algorithm>

#include "RulesFixture.h"
#include "game/Shapes.h"

namespace kuvaro {
namespace {

std::vector<Cell> shapeCells(int32_t shape) {
    std::vector<Cell> cells;
    for (const FigureCell& c : Shapes[shape])
        cells.push_back({c.i, c.j});
    // Vectors compare element by element, so the cells are put in the x-then-y order that blocksOf
    // gives, whatever order the shape table lists them in.
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST_F(RulesTest, FirstFigureOfTheProgramComesFromTheLargeYEdge) {
    harness.startProgram();
    const GameState& s = state();
    EXPECT_EQ(s.SpawnSide, 1);
    EXPECT_EQ(s.FigureX, 10);
    EXPECT_EQ(s.FigureY, 17);
    EXPECT_EQ(s.FigureDX, 0);
    EXPECT_EQ(s.FigureDY, -1);
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{12, 12}}));
    EXPECT_EQ(s.MarkerX, 12);
    EXPECT_EQ(s.MarkerY, 12);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 250);
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
}

class ShapeTest : public RulesTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ShapeTest, SpawnWritesExactlyTheDrawnShape) {
    // Blocks of a turned figure in row or column 1 and 4 must go too.
    placeBlocks(state().Figure, {{1, 1}, {4, 4}, {1, 4}});
    startWithShape(GetParam());
    EXPECT_EQ(blocksOf(state().Figure), shapeCells(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ShapeTest, ::testing::Range(0, 6));

TEST_F(RulesTest, SpawnsCycleThroughTheFourSidesAndAnIdleSpawn) {
    struct Expected {
        int32_t side, dx, dy, x, y;
    };
    // From program start: sides 1, 2, 3, idle, 0, then around again.
    const Expected cycle[] = {{1, 0, -1, 10, 17}, {2, 0, 1, 10, 2},   {3, 1, 0, 2, 10},
                              {-1, 1, 0, 2, 10},  {0, -1, 0, 17, 10}, {1, 0, -1, 10, 17},
                              {2, 0, 1, 10, 2},   {3, 1, 0, 2, 10},   {-1, 1, 0, 2, 10},
                              {0, -1, 0, 17, 10}};
    // The first SpawnFigure on a fresh state already gives side 1, and ten calls go round the five
    // steps twice. The -1 rows repeat side 3's position and motion because the idle spawn leaves
    // both alone.
    for (const Expected& e : cycle) {
        // Nonzero before each call, so the 0 checked below can only come from the spawn.
        state().StepCount = 10;
        game().SpawnFigure();
        const GameState& s = state();
        EXPECT_EQ(s.SpawnSide, e.side);
        EXPECT_EQ(s.FigureDX, e.dx);
        EXPECT_EQ(s.FigureDY, e.dy);
        EXPECT_EQ(s.FigureX, e.x);
        EXPECT_EQ(s.FigureY, e.y);
        EXPECT_EQ(s.StepCount, 0);
        EXPECT_EQ(blocksOf(s.Figure).size(), 4u);
    }
}

TEST_F(RulesTest, IdleSpawnCostsOneStepBeforeTheSideZeroFigure) {
    harness.startProgram();
    // A side-3 figure has landed and sits parked.
    state().SpawnSide = 3;
    state().Figure.clear();
    state().FigureX = 38;
    state().FigureY = 38;
    state().FigureDX = 1;
    state().FigureDY = 0;
    // Queued after the start, whose own spawn would otherwise take this draw.
    platform().queueRandom({0});
    platform().advance(250);
    // The idle spawn: a new shape where the parked figure went, same flight.
    EXPECT_EQ(state().SpawnSide, -1);
    // The step moved the figure from 38 to 39 before the idle spawn, which then kept that
    // position.
    EXPECT_EQ(state().FigureX, 39);
    EXPECT_EQ(state().FigureY, 38);
    EXPECT_EQ(state().FigureDX, 1);
    EXPECT_EQ(state().StepCount, 0);
    EXPECT_EQ(blocksOf(state().Figure), shapeCells(0));
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 500);

    platform().advance(250);
    EXPECT_EQ(state().SpawnSide, 0);
    EXPECT_EQ(state().FigureX, 17);
    EXPECT_EQ(state().FigureY, 10);
    EXPECT_EQ(state().FigureDX, -1);
}

TEST_F(RulesTest, SpawnRestartsTheStepPeriod) {
    harness.startProgram();
    platform().advance(100);
    game().SpawnFigure();
    // 100 + 250: had the spawn left the timer alone, the tick would still be due at 250.
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 350);
}

TEST_F(RulesTest, SpawnDuringTheDemoChangesNothing) {
    harness.startProgram();
    state().DemoMode = true;
    // Stopped beforehand, so that a spawn which restarted the step timer would show up below.
    platform().stopTimer(GameTimer::Timer1);
    const GameState before = state();
    game().SpawnFigure();
    EXPECT_EQ(blocksOf(state().Figure), blocksOf(before.Figure));
    EXPECT_EQ(state().SpawnSide, before.SpawnSide);
    EXPECT_EQ(state().StepCount, before.StepCount);
    EXPECT_FALSE(platform().isRunning(GameTimer::Timer1));
    EXPECT_EQ(platform().randomDraws(), 1);  // only the first spawn's draw
}

TEST_F(RulesTest, ResetBoardEmptiesThePlayAreaAndInnerMarginOnly) {
    GameState& s = state();
    // Index 30 is the last one cleared on either axis: the four corners go, while (31, 5) and (5,
    // 31) stay.
    placeBlocks(s.Board, {{0, 0}, {30, 30}, {0, 30}, {30, 0}, {7, 7}, {31, 5}, {5, 31}});
    placeBlocks(s.Figure, {{2, 2}});
    s.FigureX = 3;
    s.FigureY = 4;
    s.FigureDX = -1;
    s.StepCount = 6;
    s.SpawnSide = 2;
    s.Bonus = 9;
    s.GameSeconds = 11;
    // The first argument becomes the marker's x, hence (10, 12) below; false keeps the figure's
    // cells.
    game().ResetBoard(10, false);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{5, 31}, {10, 12}, {31, 5}}));
    EXPECT_EQ(blocksOf(s.Figure).size(), 1u);
    EXPECT_EQ(s.FigureX, 3);
    EXPECT_EQ(s.FigureY, 4);
    EXPECT_EQ(s.FigureDX, -1);
    EXPECT_EQ(s.StepCount, 6);
    EXPECT_EQ(s.SpawnSide, 2);
    EXPECT_EQ(s.Bonus, 9);
    EXPECT_EQ(s.GameSeconds, 11);

    game().ResetBoard(12, true);
    EXPECT_TRUE(blocksOf(s.Figure).empty());
    EXPECT_EQ(s.MarkerX, 12);
    EXPECT_EQ(s.MarkerY, 12);
}

TEST_F(RulesTest, GameClockCountsSecondsWhileItsTimerRuns) {
    harness.startProgram();
    // Ticks fall at 1000, 2000 and 3000 ms; the remaining half second adds nothing.
    platform().advance(3500);
    EXPECT_EQ(state().GameSeconds, 3);
    platform().stopTimer(GameTimer::TimerSec);
    platform().advance(5000);
    EXPECT_EQ(state().GameSeconds, 3);
}

}  // namespace
}  // namespace kuvaro

/*
 * Presses keys in a simulated game and checks what shifts and turns do to the pile, the marker,
 * the counters and the flying figure. A shift moves pile and marker together or is refused as a
 * whole, and an accepted one also forces a figure step. Block lists are compared in order, so
 * expected cells must be written by column, then by row.
 */
#include "RulesFixture.h"

namespace kuvaro {
namespace {

// The shift tests keep the figure out of the way: empty, high up and flying
// down, so the forced step only moves it one row.
class ShiftTest : public RulesTest {
protected:
    void SetUp() override {
        harness.startProgram();
        resetToMarker(state(), {10, 10});
        state().Figure.clear();
        state().FigureX = 5;
        state().FigureY = 25;
    }
};

struct ShiftCase {
    const char* name;
    uint16_t key;
    std::vector<Cell> blocks;  // besides the marker at (10, 10)
    bool accepted;
    std::vector<Cell> after;  // the whole board afterwards
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one ShiftTest already inherits.
class ShiftEdgeTest : public ShiftTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftEdgeTest, PileMovesOrStaysAsTheEdgeLinesAllow) {
    const ShiftCase& c = GetParam();
    for (const Cell& b : c.blocks)
        state().Board.set(b.x, b.y, 1);
    // Read after the setup, so that only a step forced by the key counts.
    const int32_t stepsBefore = state().StepCount;
    game().FormKeyDown(c.key);
    EXPECT_EQ(boardBlocks(), c.after);
    EXPECT_EQ(state().MoveCount, c.accepted ? 1 : 0);
    // A refused shift makes no figure step.
    EXPECT_EQ(state().StepCount, c.accepted ? stepsBefore + 1 : stepsBefore);
}

const Cell M{10, 10};

INSTANTIATE_TEST_SUITE_P(
    Edges, ShiftEdgeTest,
    ::testing::Values(
        ShiftCase{"LeftRefusedByColumn1", VK_LEFT, {{1, 4}}, false, {{1, 4}, M}},
        ShiftCase{"RightRefusedByColumn18", VK_RIGHT, {{18, 4}}, false, {M, {18, 4}}},
        ShiftCase{"UpRefusedByRow18", VK_UP, {{4, 18}}, false, {{4, 18}, M}},
        ShiftCase{"DownRefusedByRow1", VK_DOWN, {{4, 1}}, false, {{4, 1}, M}},
        ShiftCase{"RightMovesColumn19To20", VK_RIGHT, {{19, 4}}, true, {{11, 10}, {20, 4}}},
        ShiftCase{"RightRemovesColumn20", VK_RIGHT, {{20, 4}}, true, {{11, 10}}},
        ShiftCase{"UpRemovesRow20", VK_UP, {{4, 20}}, true, {{10, 11}}},
        ShiftCase{"RightMovesTopRow", VK_RIGHT, {{5, 20}}, true, {{6, 20}, {11, 10}}},
        ShiftCase{"UpMovesRightmostColumn", VK_UP, {{20, 5}}, true, {{10, 11}, {20, 6}}},
        ShiftCase{"DownMovesTopRightCorner", VK_DOWN, {{20, 20}}, true, {{10, 9}, {20, 19}}},
        ShiftCase{"LeftLeavesMarginBlocks",
                  VK_LEFT,
                  {{0, 5}, {21, 5}, {5, 0}},
                  true,
                  {{0, 5}, {5, 0}, {9, 10}, {21, 5}}},
        ShiftCase{"RightLeavesMarginBlocks",
                  VK_RIGHT,
                  {{0, 5}, {21, 5}},
                  true,
                  {{0, 5}, {11, 10}, {21, 5}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShiftTest, AcceptedShiftMovesTheMarkerCountsAndStepsOnce) {
    const int64_t paintsBefore = platform().paintCount();
    game().FormKeyDown(VK_RIGHT);
    EXPECT_EQ(state().MarkerX, 11);
    EXPECT_EQ(state().MarkerY, 10);
    EXPECT_EQ(state().MoveCount, 1);
    EXPECT_EQ(state().FigureY, 24);
    // Two frames from the step in flight, one from the key.
    EXPECT_EQ(platform().paintCount(), paintsBefore + 3);
}

// The marker's position is kept apart from its block: with (10, 10) cleared, the shift still takes
// MarkerY from 10 to 9 while (4, 4) goes to (4, 3).
TEST_F(ShiftTest, MarkerMovesEvenWithoutItsBlock) {
    state().Board.set(10, 10, 0);
    placeBlocks(state().Board, {{4, 4}});
    game().FormKeyDown(VK_DOWN);
    EXPECT_EQ(state().MarkerY, 9);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{4, 3}}));
}

TEST_F(ShiftTest, ShiftIntoTheFigureIsRefused) {
    // The line of four stands on (12, 6..9) flying up; the pile block at
    // (11, 7) would move into it, though the figure would leave next step.
    placeFlyingFigure(state(), LineOfFour, {10, 5}, {0, 1});
    placeBlocks(state().Board, {{11, 7}});
    game().FormKeyDown(VK_RIGHT);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 10}, {11, 7}}));
    // The marker's own way to (11, 10) is free, but one blocked pile block holds back everything.
    EXPECT_EQ(state().MarkerX, 10);
    EXPECT_EQ(state().MoveCount, 0);
    EXPECT_EQ(state().FigureY, 5);
}

TEST_F(ShiftTest, ShiftInFrontOfTheFigureLandsItAtOnce) {
    placeFlyingFigure(state(), LineOfFour, {10, 5}, {0, 1});
    // Moved right, (11, 10) comes to (12, 10), just ahead of the figure's top.
    placeBlocks(state().Board, {{11, 10}});
    game().FormKeyDown(VK_RIGHT);
    EXPECT_EQ(state().FigureX, 38);
    // The forced step would take the line to (12, 7..10), where (12, 10) is now filled, so it
    // joins the pile on (12, 6..9). The block at (11, 10) is the marker's, shifted from (10, 10).
    EXPECT_EQ(boardBlocks(),
              (std::vector<Cell>{{11, 10}, {12, 6}, {12, 7}, {12, 8}, {12, 9}, {12, 10}}));
}

TEST_F(ShiftTest, OtherKeysOnlyRedrawAndRestartTheTimer) {
    placeBlocks(state().Board, {{4, 4}});
    game().FormKeyDown('Q');
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{4, 4}, {10, 10}}));
    EXPECT_EQ(state().MoveCount, 0);
    EXPECT_TRUE(platform().isRunning(GameTimer::Timer1));
}

class RotateTest : public RulesTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(RotateTest, FourTurnsGiveBackTheShape) {
    startWithShape(GetParam());
    const std::vector<Cell> start = blocksOf(state().Figure);
    for (int turn = 0; turn < 3; ++turn) {
        game().FormKeyDown(VK_SPACE);
        EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
    }
    // Fails for a turn that does nothing, which the size check and the final comparison would let
    // through.
    EXPECT_NE(blocksOf(state().Figure), start);
    game().FormKeyDown(VK_SPACE);
    EXPECT_EQ(blocksOf(state().Figure), start);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, RotateTest, ::testing::Range(0, 6));

TEST_F(RulesTest, LineOfFourTurnsCounterClockwise) {
    startWithShape(3);
    // Each turn takes (x, y) to (5 - y, x), with y upwards: (2, 1) goes to (4, 2), then to (3, 4).
    // The last entry is the starting position.
    const std::vector<std::vector<Cell>> turns = {
        {{1, 2}, {2, 2}, {3, 2}, {4, 2}},
        {{3, 1}, {3, 2}, {3, 3}, {3, 4}},
        {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
        {{2, 1}, {2, 2}, {2, 3}, {2, 4}},
    };
    for (const auto& expected : turns) {
        game().RotateFigure();
        EXPECT_EQ(blocksOf(state().Figure), expected);
    }
}

TEST_F(RulesTest, TurnIntoThePileLandsTheFigureInPlace) {
    startWithShape(3);
    platform().advance(500);  // two steps: blocks on (12, 16..19)
    placeBlocks(state().Board, {{11, 17}});
    game().FormKeyDown(VK_SPACE);  // the line now lies on (11..14, 17)
    EXPECT_EQ(state().FigureY, 15);
    platform().advance(250);
    // (11, 17) belongs to both pile and line and shows once; (12, 12) is the marker's block.
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{11, 17}, {12, 12}, {12, 17}, {13, 17}, {14, 17}}));
}

TEST_F(RulesTest, KeyDuringTheDemoEndsItAndStillActs) {
    harness.startProgram();
    harness.pressAt(DemoBallX, DemoBallY);
    game().FormKeyDown(VK_LEFT);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
    // From column 12, one shift left: the key acted on the game that follows the demo.
    EXPECT_EQ(state().MarkerX, 11);
}

}  // namespace
}  // namespace kuvaro

/*
 * Checks how a figure flies, lands and is replaced, one Timer1 step at a time. Tests about timing
 * move the fake clock, so the 250 ms period counts; tests about a single step place the figure by
 * hand and call Timer1Timer directly. A landing takes one tick and the spawn of the next figure
 * another, with the emptied figure waiting at (38, 38) in between. Key presses also act on the
 * flight, since they restart the period and an accepted shift forces a step.
 */
#include "RulesFixture.h"

namespace kuvaro {
namespace {

TEST_F(RulesTest, FigureStepsOneCellEvery250Milliseconds) {
    startWithShape(3);
    platform().advance(249);
    EXPECT_EQ(state().FigureY, 17);
    platform().advance(1);
    EXPECT_EQ(state().FigureY, 16);
    EXPECT_EQ(state().StepCount, 1);
    platform().advance(500);
    EXPECT_EQ(state().FigureY, 14);
    EXPECT_EQ(state().FigureX, 10);
}

TEST_F(RulesTest, FigureLandsOnTheMarkerAndTheNextComesOneStepLater) {
    // The line of four over column 12 meets the marker's block at (12, 12):
    // it stops with its lowest block at (12, 13), on the sixth step.
    startWithShape(3);
    platform().advance(1250);
    EXPECT_EQ(state().FigureY, 12);
    EXPECT_TRUE(boardBlocks() == (std::vector<Cell>{{12, 12}}));

    // The sixth step would take the lowest block into (12, 12), so the figure is written where it
    // stands: FigureY 12 plus its cells 1 to 4 gives rows 13 to 16.
    platform().advance(250);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{12, 12}, {12, 13}, {12, 14}, {12, 15}, {12, 16}}));
    EXPECT_TRUE(blocksOf(state().Figure).empty());
    EXPECT_EQ(state().FigureX, 38);
    EXPECT_EQ(state().FigureY, 38);
    EXPECT_EQ(state().FigureDX, 0);
    EXPECT_EQ(state().FigureDY, -1);

    platform().advance(250);
    EXPECT_EQ(state().SpawnSide, 2);
    EXPECT_EQ(state().FigureX, 10);
    EXPECT_EQ(state().FigureY, 2);
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 2000);
}

// Only cells the figure is about to enter can stop it. After three steps its lowest block is at
// (12, 15), right beside (13, 15), and it is still flying.
TEST_F(RulesTest, FigureTouchingThePileFromTheSideFliesOn) {
    startWithShape(3);
    // Beside the figure's column, not in its way.
    placeBlocks(state().Board, {{13, 15}, {11, 14}});
    platform().advance(750);
    EXPECT_EQ(state().FigureY, 14);
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
}

// Copying the figure's whole grid would put its empty cells over the pile and wipe out (13, 12).
// The marker is moved to (5, 5) to keep it out of the way.
TEST_F(RulesTest, LandingWritesOnlyTheFigureBlocks) {
    harness.startProgram();
    GameState& s = state();
    resetToMarker(s, {5, 5});
    // The figure meets (12, 10); the pile block under its empty cell [3, 2]
    // keeps its value.
    placeFlyingFigure(s, LineOfFour, {10, 10}, {0, -1});
    placeBlocks(s.Board, {{12, 10}, {13, 12}});
    game().Timer1Timer();
    EXPECT_EQ(
        boardBlocks(),
        (std::vector<Cell>{{5, 5}, {12, 10}, {12, 11}, {12, 12}, {12, 13}, {12, 14}, {13, 12}}));
}

// The step, the figure's position before it, and whether the tick spawns a new figure instead of
// moving this one.
struct BoundsCase {
    int32_t dx, dy, x, y;
    bool replaced;
};

void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << "from (" << c.x << ", " << c.y << ") by (" << c.dx << ", " << c.dy << ")";
}

class FlightBoundsTest : public RulesTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(FlightBoundsTest, FigureIsReplacedOnlyBeyondTheBounds) {
    const BoundsCase c = GetParam();
    harness.startProgram();
    resetToMarker(state(), {12, 12});
    placeFlyingFigure(state(), LineOfFour, {c.x, c.y}, {c.dx, c.dy});
    // A spawn changes the side, so a changed SpawnSide is the sign that the figure was replaced.
    const int32_t sideBefore = state().SpawnSide;
    game().Timer1Timer();
    EXPECT_EQ(state().SpawnSide != sideBefore, c.replaced);
    if (!c.replaced) {
        EXPECT_EQ(state().FigureX, c.x + c.dx);
        EXPECT_EQ(state().FigureY, c.y + c.dy);
    }
}

// Each pair straddles one limit. A figure may still step onto -1 or 21 across, and onto -1 or 27
// in height; the tick that finds it there replaces it. All the paths keep clear of the marker at
// (12, 12).
INSTANTIATE_TEST_SUITE_P(
    EachEdge, FlightBoundsTest,
    ::testing::Values(BoundsCase{-1, 0, 0, 5, false}, BoundsCase{-1, 0, -1, 5, true},
                      BoundsCase{1, 0, 20, 5, false}, BoundsCase{1, 0, 21, 5, true},
                      BoundsCase{0, 1, 2, 26, false}, BoundsCase{0, 1, 2, 27, true},
                      BoundsCase{0, -1, 2, 0, false}, BoundsCase{0, -1, 2, -1, true}));

TEST_F(RulesTest, StepWithoutMotionOnlyCountsAndRedraws) {
    harness.startProgram();
    state().FigureDX = 0;
    state().FigureDY = 0;
    const int64_t paintsBefore = platform().paintCount();
    game().Timer1Timer();
    EXPECT_EQ(state().StepCount, 1);
    EXPECT_EQ(state().FigureY, 17);
    EXPECT_EQ(platform().paintCount(), paintsBefore + 1);
}

TEST_F(RulesTest, KeyPressRestartsTheStepPeriod) {
    startWithShape(3);
    platform().advance(100);
    game().FormKeyDown('A');
    // 100 + 250: starting a running timer keeps its phase, so the key handler has to stop Timer1
    // before starting it again. The key is no arrow, so no step is forced.
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 350);
    platform().advance(249);
    EXPECT_EQ(state().FigureY, 17);
    platform().advance(1);
    EXPECT_EQ(state().FigureY, 16);
}

// The refused presses must restart the period too: the last 14 span 420 ms, in which Timer1 would
// otherwise tick. The pile leaves column 12 with the marker, so the figure meets nothing on its
// six steps.
TEST_F(RulesTest, HeldArrowAdvancesTheFigureOncePerAcceptedShift) {
    // Auto-repeat every 30 ms: the timer never steps; six shifts take the
    // marker from column 12 to 18, where the edge test refuses the rest.
    startWithShape(3);
    for (int press = 0; press < 20; ++press) {
        platform().advance(30);
        game().FormKeyDown(VK_RIGHT);
    }
    EXPECT_EQ(platform().tickCount(GameTimer::Timer1), 0);
    EXPECT_EQ(state().MarkerX, 18);
    EXPECT_EQ(state().MoveCount, 6);
    EXPECT_EQ(state().FigureY, 17 - 6);
    EXPECT_EQ(state().StepCount, 6);
}

}  // namespace
}  // namespace kuvaro

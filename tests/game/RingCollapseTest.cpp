#include <algorithm>

#include "RulesFixture.h"

namespace kuvaro {
namespace {

const Cell Marker{10, 12};

class RingTest : public RulesTest {
protected:
    void SetUp() override {
        harness.startProgram();
        resetToMarker(state(), Marker);
    }
    void fill(const std::vector<Cell>& cells) {
        for (const Cell& c : cells)
            state().Board.set(c.x, c.y, 1);
    }
};

TEST_F(RingTest, FullInnerRingIsCutOutAndScored) {
    fill(ringCells(Marker, 1));
    platform().advance(100);
    const int32_t sideBefore = state().SpawnSide;
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker}));
    EXPECT_EQ(state().Bonus, 8);
    // A new figure, with a fresh step period.
    EXPECT_EQ(state().SpawnSide, sideBefore + 1);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 350);
}

TEST_F(RingTest, WholeLinesThroughTheRingAreSweptAndScored) {
    fill(ringCells(Marker, 1));
    placeBlocks(state().Board, {{9, 3}});
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker}));
    EXPECT_EQ(state().Bonus, 9);
}

struct CollapseCase {
    int32_t distance;
    std::vector<Cell> after;
};

void PrintTo(const CollapseCase& c, std::ostream* out) {
    *out << "distance " << c.distance;
}

class CollapseTest : public RingTest, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(CollapseTest, BlocksBeyondTheCutLinesMoveOneCellNearer) {
    const CollapseCase& c = GetParam();
    fill(ringCells(Marker, c.distance));
    // One block in each quarter, away from the cut lines, and one in the
    // margin above the play area.
    placeBlocks(state().Board, {{15, 16}, {3, 4}, {15, 5}, {2, 18}, {5, 22}});
    EXPECT_EQ(game().RingDistance(), c.distance);
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), c.after);
    EXPECT_EQ(state().MarkerX, Marker.x);
    EXPECT_EQ(state().MarkerY, Marker.y);
    EXPECT_EQ(state().Bonus, c.distance == 1 ? 8 : 16);
}

// At distance 2 the upper rows run one line further than the columns do:
// margin row 22 is copied into row 21.
INSTANTIATE_TEST_SUITE_P(
    BothDistances, CollapseTest,
    ::testing::Values(CollapseCase{1, {{3, 17}, {4, 5}, {5, 22}, Marker, {14, 6}, {14, 15}}},
                      CollapseCase{
                          2, {{3, 17}, {4, 5}, {5, 21}, {5, 22}, Marker, {14, 6}, {14, 15}}}));

TEST_F(RingTest, BothRingsFullCutsTheOuterFirstAndKeepsTheInner) {
    fill(ringCells(Marker, 1));
    fill(ringCells(Marker, 2));
    // Column 11 is cut only at distance 1; at distance 2 this block stays and
    // moves up a row with the lower part.
    placeBlocks(state().Board, {{11, 3}});
    game().CheckPerimeter();
    std::vector<Cell> expected = ringCells(Marker, 1);
    expected.push_back(Marker);
    expected.push_back({11, 4});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(boardBlocks(), expected);
    EXPECT_EQ(state().Bonus, 16);

    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker}));
    EXPECT_EQ(state().Bonus, 16 + 9);
}

TEST_F(RingTest, LandingThatFillsBothRingsScoresBothInOneStep) {
    fill(ringCells(Marker, 1));
    fill(ringCells(Marker, 2));
    // The right column of the outer ring lacks four cells, which a line of
    // four falling onto (12, 10) fills.
    for (int32_t y = 11; y <= 14; ++y)
        state().Board.set(12, y, 0);
    placeFlyingFigure(state(), LineOfFour, {10, 10}, {0, -1});
    const int32_t sideBefore = state().SpawnSide;
    game().Timer1Timer();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker}));
    EXPECT_EQ(state().Bonus, 24);
    // Two spawns: the one in the landing is parked and its side used up.
    EXPECT_EQ(state().SpawnSide, sideBefore + 2);
}

TEST_F(RingTest, FullOuterRingWithABlockThreeRowsOutIsNoRing) {
    fill(ringCells(Marker, 2));
    placeBlocks(state().Board, {{Marker.x, Marker.y + 3}});
    const std::vector<Cell> before = boardBlocks();
    EXPECT_EQ(game().RingDistance(), 0);
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), before);
    EXPECT_EQ(state().Bonus, 0);
}

TEST_F(RingTest, AnySixteenCellsOfTheOuterBandCountAsARing) {
    // The ten cells three rows out and six of the distance-2 ring.
    for (int32_t dx = -2; dx <= 2; ++dx) {
        placeBlocks(state().Board, {{Marker.x + dx, Marker.y - 3}, {Marker.x + dx, Marker.y + 3}});
    }
    for (int32_t dx = -2; dx <= 2; ++dx)
        placeBlocks(state().Board, {{Marker.x + dx, Marker.y + 2}});
    placeBlocks(state().Board, {{Marker.x - 2, Marker.y}});
    EXPECT_EQ(game().RingDistance(), 2);
}

TEST_F(RingTest, LeftPartCopiesColumnZeroIntoColumnOneAndKeepsIt) {
    fill(ringCells(Marker, 1));
    placeBlocks(state().Board, {{0, 5}});
    game().CheckPerimeter();
    // Copied into (1, 5), then carried up a row with the lower part; the
    // copy costs the bonus one block.
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{0, 5}, {1, 6}, Marker}));
    EXPECT_EQ(state().Bonus, 7);
}

TEST_F(RingTest, MarkerInColumnOneLeavesTheLeftPartAlone) {
    const Cell edgeMarker{1, 12};
    resetToMarker(state(), edgeMarker);
    fill(ringCells(edgeMarker, 1));
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{0, 11}, {0, 12}, {0, 13}, edgeMarker}));
    EXPECT_EQ(state().Bonus, 5);
}

TEST_F(RingTest, RingAroundAMarkerOffTheBoardReadsOnlyItsInsideCells) {
    // Marker just beyond the low corner: most of its ring lies outside the
    // array and reads empty.
    resetToMarker(state(), {-1, -1});
    placeBlocks(state().Board, {{0, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(game().RingDistance(), 0);
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}}));
}

}  // namespace
}  // namespace kuvaro

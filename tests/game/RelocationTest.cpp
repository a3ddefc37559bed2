/*
 * Checks how a block of the pile is moved to a new place near the marker once more than 20 shifts
 * have been counted. Random numbers are queued in pairs, x before y, and each becomes an offset
 * from the marker by subtracting 5, so offsets run from -5 to 4.
 */
#include "RulesFixture.h"

namespace kuvaro {
namespace {

const Cell Marker{10, 12};

class RelocationTest : public RulesTest {
protected:
    void SetUp() override {
        harness.startProgram();
        resetToMarker(state(), Marker);
        // Taken last, so that draws made while the program starts are left out.
        drawsBefore = platform().randomDraws();
    }
    int64_t drawsSinceSetUp() const { return harness.platform.randomDraws() - drawsBefore; }

    int64_t drawsBefore = 0;
};

TEST_F(RelocationTest, TwentyShiftsChangeNothing) {
    placeBlocks(state().Board, {{7, 9}});
    state().MoveCount = 20;
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{7, 9}, Marker}));
    EXPECT_EQ(state().MoveCount, 20);
    EXPECT_EQ(drawsSinceSetUp(), 0);
}

TEST_F(RelocationTest, TwentyOneShiftsMoveTheBlockLookedAtFirst) {
    // (-3, -3) from the marker holds a block: no search draw is made.
    placeBlocks(state().Board, {{7, 9}});
    state().MoveCount = 21;
    // 8 - 5 = 3 and 6 - 5 = 1, which from the marker at (10, 12) gives (13, 13).
    platform().queueRandom({8, 6});  // the new block at offset (3, 1)
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker, {13, 13}}));
    EXPECT_EQ(state().MoveCount, 0);
    EXPECT_EQ(drawsSinceSetUp(), 2);
}

TEST_F(RelocationTest, SearchCanTakeTheMarkersOwnBlock) {
    state().MoveCount = 21;
    // A miss at (-5, -5), a hit at (0, 0), then the new block at (-3, 4).
    platform().queueRandom({0, 0, 5, 5, 2, 9});
    game().CheckPerimeter();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{7, 16}}));
    // The marker keeps its position although its block has gone to (7, 16).
    EXPECT_EQ(state().MarkerX, Marker.x);
    EXPECT_EQ(state().MarkerY, Marker.y);
}

TEST_F(RelocationTest, FruitlessSearchStopsAfterTenThousandDraws) {
    state().Board.clear();
    state().MoveCount = 21;
    game().RelocateBlock();
    // Two draws for each of the 10,000 tries, then two for the new block, which is placed though
    // none was removed.
    EXPECT_EQ(drawsSinceSetUp(), 2 * 10000 + 2);
    const std::vector<Cell> blocks = boardBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_GE(blocks[0].x, Marker.x - 5);
    EXPECT_LE(blocks[0].x, Marker.x + 4);
    EXPECT_GE(blocks[0].y, Marker.y - 5);
    EXPECT_LE(blocks[0].y, Marker.y + 4);
}

TEST_F(RelocationTest, MarkerOffTheArrayStoresNothing) {
    // Offsets reach only from -25 to -16 here, so neither the search nor the new block can touch
    // the array; the shift count is still reset.
    resetToMarker(state(), {-20, -20});
    state().Board.clear();
    placeBlocks(state().Board, {{0, 0}});
    state().MoveCount = 21;
    game().RelocateBlock();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(state().MoveCount, 0);
}

}  // namespace
}  // namespace kuvaro

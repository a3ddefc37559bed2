// What each redraw of the rules shows: the state at the redraw, not the state
// the rules leave once the tick or key is done. The window draws the latest
// picture asked for, so these are the frames the player sees.
#include <algorithm>

#include "RulesFixture.h"

namespace kuvaro {
namespace {

const Cell Marker{12, 12};

class FramePictureTest : public RulesTest {
protected:
    void SetUp() override {
        harness.startProgram();
        resetToMarker(state(), Marker);
    }

    std::vector<Cell> pictureBlocks() { return blocksOf(platform().lastPicture().PlayArea); }
    // The ring at distance 1 full around the marker, as the player sees it.
    static std::vector<Cell> markerWithItsRing() {
        std::vector<Cell> cells = ringCells(Marker, 1);
        cells.push_back(Marker);
        std::sort(cells.begin(), cells.end());
        return cells;
    }
};

// A line of four at column 14 lands against the full inner ring and completes
// the ring at distance 2. That ring is cut out inside the landing; the step's
// redraw shows the inner ring full; the ring test after the redraw cuts it out.
TEST_F(FramePictureTest, TheFilledRingIsShownBeforeTheCollapseAfterTheRedraw) {
    for (const Cell& c : ringCells(Marker, 1))
        state().Board.set(c.x, c.y, 1);
    for (const Cell& c : ringCells(Marker, 2)) {
        if (c.x != 14 || c.y == 10) state().Board.set(c.x, c.y, 1);
    }
    placeFlyingFigure(state(), LineOfFour, {12, 10}, {-1, 0});

    platform().advance(250);
    EXPECT_EQ(state().Bonus, 16 + 8);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker}));
    EXPECT_EQ(pictureBlocks(), markerWithItsRing());

    platform().advance(250);
    EXPECT_EQ(pictureBlocks(), (std::vector<Cell>{Marker}));
}

// After more than twenty shifts the ring test after the step's redraw moves a
// block; the move shows at the next redraw.
TEST_F(FramePictureTest, ARelocatedBlockMovesAtTheNextFrame) {
    placeBlocks(state().Board, {{9, 9}});  // (-3, -3) from the marker: taken at once
    placeFlyingFigure(state(), LineOfFour, {0, 0}, {1, 0});
    state().MoveCount = 21;
    platform().queueRandom({8, 6});  // the new block at offset (3, 1)

    platform().advance(250);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{Marker, {15, 13}}));
    EXPECT_EQ(pictureBlocks(), (std::vector<Cell>{{9, 9}, Marker}));
    EXPECT_EQ(platform().lastPicture().FigureX, 1);

    platform().advance(250);
    EXPECT_EQ(pictureBlocks(), (std::vector<Cell>{Marker, {15, 13}}));
    EXPECT_EQ(platform().lastPicture().FigureX, 2);
}

// A shift that brings the pile in front of a figure that has not yet made a
// step ends the game inside the key press, before its redraw: the message
// stands over the frame drawn before the key, with the pile where it was.
TEST_F(FramePictureTest, TheEndOfGameMessageStandsOverTheRulesLastFrame) {
    placeFlyingFigure(state(), LineOfFour, {11, 14}, {0, -1});  // blocks at (13, 15..18)
    state().Board.set(13, 12, 1);
    platform().advance(250);  // one step down, and the redraw of this frame
    const std::vector<Cell> lastDrawn = pictureBlocks();
    ASSERT_EQ(lastDrawn, (std::vector<Cell>{Marker, {13, 12}}));
    state().StepCount = 0;  // as if the figure had just been spawned there

    std::vector<Cell> behindTheMessage;
    int32_t markerYBehindTheMessage = 0;
    platform().onMessage = [&] {
        behindTheMessage = pictureBlocks();
        markerYBehindTheMessage = platform().lastPicture().MarkerY;
    };
    // Up brings the pile right under the figure; the forced step ends the game.
    game().FormKeyDown(VK_UP);
    ASSERT_EQ(platform().messages().size(), 1u);
    EXPECT_EQ(behindTheMessage, lastDrawn);
    EXPECT_EQ(markerYBehindTheMessage, Marker.y);
}

}  // namespace
}  // namespace kuvaro

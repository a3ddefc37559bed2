// The lessons of "How to play", played by the rules: what the pictures show
// is what the game does.
#include "RulesFixture.h"
#include "game/HowToPlayScenes.h"

namespace kuvaro {
namespace {

// Cells of the figure at the place the guide marks, not where it flies now. They mean a landing
// only if the guide's outcome is Lands, so callers assert that first.
std::vector<Cell> landingCells(const FramePicture& picture) {
    std::vector<Cell> cells;
    for (const Cell& c : blocksOf(picture.Figure))
        cells.push_back({picture.Guide.X + c.x, picture.Guide.Y + c.y});
    return cells;
}

// The same figure cells, placed at its current position in the picture.
std::vector<Cell> figureCells(const FramePicture& picture) {
    std::vector<Cell> cells;
    for (const Cell& c : blocksOf(picture.Figure))
        cells.push_back({picture.FigureX + c.x, picture.FigureY + c.y});
    return cells;
}

bool holds(const FramePicture& picture, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        if (picture.PlayArea.at(c.x, c.y) != 1) return false;
    }
    return true;
}

// All four edges belong to the area, and y grows upward, so Bottom is the smaller row. An empty
// list counts as inside.
bool inside(const CellArea& area, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        if (c.x < area.Left || c.x > area.Right || c.y < area.Bottom || c.y > area.Top)
            return false;
    }
    return true;
}

// The figure's cell (11, 15) stands right above the block at (11, 14), which stops it there. The
// picture after must hold all four cells, and the shown area must cover both the flight and the
// landing.
TEST(HowToPlayScenesTest, TheFigureStopsAtTheFirstBlockInItsWayNotAtThePile) {
    const HowToPlayScene scene = PlayLesson(Lesson::FigureStopsAtFirstBlock);
    ASSERT_EQ(scene.Before.Guide.Outcome, GuideOutcome::Lands);
    const std::vector<Cell> stops = landingCells(scene.Before);
    EXPECT_EQ(stops, (std::vector<Cell>{{11, 15}, {11, 16}, {11, 17}, {12, 15}}));
    EXPECT_EQ(scene.Before.PlayArea.at(11, 14), 1) << "the first block in its way";
    EXPECT_TRUE(holds(scene.After, stops));
    // A landed figure may be left empty or parked at column 38; either way it no longer shows in
    // flight.
    EXPECT_TRUE(blocksOf(scene.After.Figure).empty() || scene.After.FigureX == 38);
    EXPECT_TRUE(inside(scene.Area, stops));
    EXPECT_TRUE(inside(scene.Area, figureCells(scene.Before))) << "where it flies";
}

// The shift is upward while the figure flies left, so the two movements can be told apart: the
// marker changes only its row, the figure only its column.
TEST(HowToPlayScenesTest, AShiftMovesThePileOneCellAndTheFigureOneStep) {
    const HowToPlayScene scene = PlayLesson(Lesson::ShiftMovesFigure);
    EXPECT_EQ(scene.After.MarkerY, scene.Before.MarkerY + 1);
    EXPECT_EQ(scene.After.MarkerX, scene.Before.MarkerX);
    EXPECT_EQ(scene.After.FigureX, scene.Before.FigureX - 1);
    EXPECT_EQ(scene.After.FigureY, scene.Before.FigureY);
    EXPECT_EQ(blocksOf(scene.After.Figure), blocksOf(scene.Before.Figure));
    // Adding 1 to every row keeps the order of the list, so the two can be compared directly. The
    // match also shows that no block was lost at an edge and that the figure did not land.
    std::vector<Cell> movedUp;
    for (const Cell& c : blocksOf(scene.Before.PlayArea))
        movedUp.push_back({c.x, c.y + 1});
    EXPECT_EQ(blocksOf(scene.After.PlayArea), movedUp);
}

// Three of the ring's eight cells are open, and the figure's landing place must cover them all.
// After the cut, the two ring cells in the marker's own row hold a block again, and the other six
// are empty.
TEST(HowToPlayScenesTest, TheFigureFillsTheRingAndTheRingIsCutOut) {
    const HowToPlayScene scene = PlayLesson(Lesson::RingAboutToFill);
    const Cell marker{scene.Before.MarkerX, scene.Before.MarkerY};
    std::vector<Cell> missing;
    for (const Cell& c : ringCells(marker, 1)) {
        if (scene.Before.PlayArea.at(c.x, c.y) == 0) missing.push_back(c);
    }
    EXPECT_EQ(missing.size(), 3u);
    ASSERT_EQ(scene.Before.Guide.Outcome, GuideOutcome::Lands);
    const std::vector<Cell> stops = landingCells(scene.Before);
    for (const Cell& c : missing)
        EXPECT_NE(std::find(stops.begin(), stops.end(), c), stops.end()) << c;
    // The ring, and the block far below in the ring's column, are gone.
    for (const Cell& c : ringCells(marker, 1))
        EXPECT_EQ(scene.After.PlayArea.at(c.x, c.y), c.y == marker.y ? 1 : 0) << c;
    // Eight for the cells of the ring and one for the block below it.
    EXPECT_EQ(scene.BonusGained, 9);
    EXPECT_TRUE(inside(scene.Area, stops));
}

}  // namespace
}  // namespace kuvaro

/*
 * Checks how a press on the window becomes pick values, first in the bare conversion from world
 * coordinates, then through whole frames. The frame tests draw the scene, project a known world
 * point to a window position and hand that pixel to PickAt, so drawing, projection and picking
 * have to agree. The frame has to come first, because a press is resolved against the depths it
 * leaves. Presses off the scene and a projection without height cover the remaining outcomes.
 */
#include "view/Picking.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "SceneFixture.h"
#include "TestPictures.h"
#include "view/BoardPlacement.h"
#include "view/FrameDrawing.h"

namespace kuvaro::test {
namespace {

// The command rectangles of the menu balls, bounds inclusive.
struct Rectangle {
    int left;
    int right;
    int bottom;
    int top;
    bool holds(const PickValues& pick) const {
        return pick.PickX >= left && pick.PickX <= right && pick.PickY >= bottom &&
               pick.PickY <= top;
    }
};
constexpr Rectangle NewGameRectangle{-4, -1, 10, 12};
constexpr Rectangle ExitRectangle{12, 15, -6, -3};
constexpr Rectangle AboutRectangle{-3, -1, -6, -4};
constexpr Rectangle DemoRectangle{12, 15, 10, 12};

bool InAnyCommandRectangle(const PickValues& pick) {
    for (const Rectangle& rectangle :
         {NewGameRectangle, ExitRectangle, AboutRectangle, DemoRectangle}) {
        if (rectangle.holds(pick)) return true;
    }
    return false;
}

struct WorldCase {
    double worldX;
    double worldY;
    int32_t pickX;
    int32_t pickY;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of WorldCase; without it a failing case would be shown as raw bytes.
void PrintTo(const WorldCase& c, std::ostream* out) {
    *out << "(" << c.worldX << ", " << c.worldY << ")";
}

class PickValuesFromWorldTest : public ::testing::TestWithParam<WorldCase> {};

TEST_P(PickValuesFromWorldTest, ShiftsAndTruncatesTowardZero) {
    const WorldCase& c = GetParam();
    const PickValues pick = PickValuesFromWorld(c.worldX, c.worldY);
    EXPECT_EQ(pick.PickX, c.pickX);
    EXPECT_EQ(pick.PickY, c.pickY);
}

// Converting NaN, an infinity or a double beyond the range of int32_t to an integer is undefined
// in C++, so such input has to be caught before the cast. Of the cases below, 3e9 lies just past
// the limit of 2147483647.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The expected values fit a shift of 5.5 in x and 3 in y before the fraction is dropped: x = -8
// gives -2.5 and so -2. Both -6.4 and -4.6 become 0, from -0.9 and 0.9, while -6.6 gives -1.1 and
// so -1.
INSTANTIATE_TEST_SUITE_P(Points, PickValuesFromWorldTest,
                         ::testing::Values(
                             // The ball centres.
                             WorldCase{-8, -8, -2, -5}, WorldCase{8, -8, 13, -5},
                             WorldCase{-8, 8, -2, 11}, WorldCase{8, 8, 13, 11},
                             // Zero covers twice the span of other values.
                             WorldCase{-6.4, -3.9, 0, 0}, WorldCase{-4.6, -2.1, 0, 0},
                             WorldCase{-6.6, -4.1, -1, -1}, WorldCase{-4.5, -2.0, 1, 1},
                             // Nothing that fits no integer may reach a command.
                             WorldCase{NaN, 0.0, UnusablePick, 3},
                             WorldCase{0.0, Infinity, 5, UnusablePick},
                             WorldCase{-1e12, 3e9, UnusablePick, UnusablePick}));

using PickingTest = SceneFixture;

struct BallCase {
    MenuBall ball;
    Rectangle rectangle;
    Rgb colour;
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class BallPickingTest : public PickingTest, public ::testing::WithParamInterface<BallCase> {};

// The press finds the ball's surface facing the eye, not its centre, but it
// lies inside the ball's command rectangle.
TEST_P(BallPickingTest, PressOnBallCentreRunsItsCommand) {
    const BallCase& c = GetParam();
    DrawFrame(FramePicture::Of(state_));
    const WorldPoint centre = MenuBallCentre(c.ball);
    const WindowPoint point = ProjectToWindow(centre.x, centre.y, centre.z, GlWindow::Side);
    // Confirms that the ball itself is visible at this pixel, so that a wrong pick below cannot
    // come from another object covering it.
    EXPECT_TRUE(ShowsPicture(PixelAt(point), c.colour));
    // A projected point lies somewhere within a pixel; floor selects the pixel that contains it,
    // where rounding could move on to the next one.
    const PickValues pick = PickAt(static_cast<int32_t>(std::floor(point.x)),
                                   static_cast<int32_t>(std::floor(point.y)), GlWindow::Side);
    EXPECT_TRUE(c.rectangle.holds(pick)) << pick.PickX << ", " << pick.PickY;
}

// The colours are looked up by position in ScenePictures, so reordering that table breaks these
// pairs; the new game ball carries the picture at index 4, next.bmp.
INSTANTIATE_TEST_SUITE_P(
    Balls, BallPickingTest,
    ::testing::Values(BallCase{MenuBall::About, AboutRectangle, ScenePictures[7].colour},
                      BallCase{MenuBall::Exit, ExitRectangle, ScenePictures[6].colour},
                      BallCase{MenuBall::NewGame, NewGameRectangle, ScenePictures[4].colour},
                      BallCase{MenuBall::Demo, DemoRectangle, ScenePictures[5].colour}));

class BoardPickingTest : public PickingTest, public ::testing::WithParamInterface<WorldCase> {};

// Free board points, each well inside its pick cell, come back as the pick
// values of the point itself.
TEST_P(BoardPickingTest, PressOnBoardFindsThePointPressed) {
    const WorldCase& c = GetParam();
    DrawFrame(FramePicture::Of(state_));
    // A z of 0 puts the point in the plane of the board, so the depth found there should lead back
    // to the same x and y.
    const WindowPoint point = ProjectToWindow(c.worldX, c.worldY, 0.0, GlWindow::Side);
    const PickValues pick = PickAt(static_cast<int32_t>(std::floor(point.x)),
                                   static_cast<int32_t>(std::floor(point.y)), GlWindow::Side);
    EXPECT_EQ(pick.PickX, c.pickX);
    EXPECT_EQ(pick.PickY, c.pickY);
}

// The point (6.7, -6.3) shifts to 12.2 and -3.3 and yields (12, -3), which is a corner of
// ExitRectangle. Pick values in a command rectangle therefore do not prove that a ball was hit.
INSTANTIATE_TEST_SUITE_P(Points, BoardPickingTest,
                         ::testing::Values(WorldCase{-3.25, 4.6, 2, 7}, WorldCase{-5.5, -3.0, 0, 0},
                                           WorldCase{-7.0, -4.7, -1, -1},
                                           WorldCase{6.7, -6.3, 12, -3},
                                           WorldCase{-9.3, 9.4, -3, 12}));

// Client points on the edges of the window and beyond it: the background, or
// no pixel at all, counts as the far plane and runs no command.
class BackgroundPickingTest : public PickingTest,
                              public ::testing::WithParamInterface<std::array<int32_t, 2>> {};

TEST_P(BackgroundPickingTest, PressOnBackgroundRunsNoCommand) {
    DrawFrame(FramePicture::Of(state_));
    const auto [x, y] = GetParam();
    const PickValues pick = PickAt(x, y, GlWindow::Side);
    EXPECT_FALSE(InAnyCommandRectangle(pick)) << pick.PickX << ", " << pick.PickY;
    // Missing the rectangles is not enough: a press on the far plane must still give ordinary
    // numbers, which sets it apart from the degenerate projection below.
    EXPECT_NE(pick.PickX, UnusablePick);
    EXPECT_NE(pick.PickY, UnusablePick);
}

constexpr int32_t Last = GlWindow::Side - 1;
constexpr int32_t Middle = GlWindow::Side / 2;

INSTANTIATE_TEST_SUITE_P(Points, BackgroundPickingTest,
                         ::testing::Values(std::array<int32_t, 2>{0, 0},
                                           std::array<int32_t, 2>{Last, Last},
                                           std::array<int32_t, 2>{Middle, 0},
                                           std::array<int32_t, 2>{0, Middle},
                                           std::array<int32_t, 2>{-30, Middle},
                                           std::array<int32_t, 2>{Middle, Last + 40}));

TEST_F(PickingTest, DegenerateProjectionPicksNothing) {
    DrawFrame(FramePicture::Of(state_));
    // The frame is drawn with the good projection and only then is the height set to 0, so the
    // middle pixel holds a normal depth and the projection alone makes the pick unusable.
    camera_.FormResize(GlWindow::Side, 0);
    const PickValues pick = PickAt(Middle, Middle, GlWindow::Side);
    EXPECT_EQ(pick.PickX, UnusablePick);
    EXPECT_EQ(pick.PickY, UnusablePick);
}

}  // namespace
}  // namespace kuvaro::test

/*
 * Draws frames from a game state and checks colours and depths in the back buffer. A placement
 * case changes the state, draws, projects a world point into the window and looks at the pixel
 * there. Colour tells which picture shows and depth tells how far away the surface is; both are
 * needed, since the marker and the board are expected in the same colour. The other tests cover
 * the cleared background, the restored matrix and the repeatability of a frame.
 */
#include "view/FrameDrawing.h"

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "SceneFixture.h"
#include "TestPictures.h"
#include "view/BoardPlacement.h"
#include "view/Picking.h"

namespace kuvaro::test {
namespace {

using FrameDrawingTest = SceneFixture;

// Each part times 255, rounded: 25.5 gives 26, 127.5 gives 128 and 191.25 gives 191.
constexpr Rgb ClearColour = {26, 128, 191};  // (0.1, 0.5, 0.75)

bool NearColour(const Rgb& pixel, const Rgb& expected) {
    for (int channel = 0; channel < 3; ++channel) {
        // One step either way is allowed, as 25.5 may be stored as 25 or 26.
        if (std::abs(pixel[channel] - expected[channel]) > 1) return false;
    }
    return true;
}

TEST_F(FrameDrawingTest, ClearsToBackgroundColourAndRestoresCameraMatrix) {
    std::array<GLdouble, 16> before{};
    std::array<GLdouble, 16> after{};
    glGetDoublev(GL_MODELVIEW_MATRIX, before.data());
    DrawFrame(FramePicture::Of(state_));
    glGetDoublev(GL_MODELVIEW_MATRIX, after.data());
    // Compared without tolerance. The placement tests rely on this too: ProjectedDepth reads the
    // modelview matrix after DrawFrame has returned.
    EXPECT_EQ(before, after);

    // The middle of the last pixel, 399.5. Depth 1 at a corner is the far end of the range, so no
    // object has written a depth there.
    const double last = GlWindow::Side - 0.5;
    for (const WindowPoint corner : {WindowPoint{0.5, 0.5}, WindowPoint{last, 0.5},
                                     WindowPoint{0.5, last}, WindowPoint{last, last}}) {
        const Rgb pixel = PixelAt(corner);
        EXPECT_TRUE(NearColour(pixel, ClearColour))
            << pixel[0] << "," << pixel[1] << "," << pixel[2];
        EXPECT_EQ(DepthAt(corner), 1.0f);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// What shows at the world point where an object's nearest surface should be:
// its picture's colour (or the background) and the depth of that point.
struct Placement {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    std::function<void(GameState&)> arrange;
    WorldPoint look;
    // Left empty in the background cases, which return before it is read.
    Rgb colour;
    bool background;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.label;
}

class FramePlacementTest : public FrameDrawingTest,
                           public ::testing::WithParamInterface<Placement> {};

TEST_P(FramePlacementTest, DrawsWhereTheBoardCoordinatesSay) {
    const Placement& placement = GetParam();
    placement.arrange(state_);
    DrawFrame(FramePicture::Of(state_));

    const WorldPoint& look = placement.look;
    const WindowPoint point = ProjectToWindow(look.x, look.y, look.z, GlWindow::Side);
    const Rgb pixel = PixelAt(point);
    if (placement.background) {
        EXPECT_TRUE(NearColour(pixel, ClearColour));
        EXPECT_EQ(DepthAt(point), 1.0f);
        return;
    }
    EXPECT_TRUE(ShowsPicture(pixel, placement.colour))
        << pixel[0] << "," << pixel[1] << "," << pixel[2];
    // The buffer holds the depth at the pixel's middle, not exactly at the projected point, hence
    // the tolerance.
    EXPECT_NEAR(DepthAt(point), ProjectedDepth(look.x, look.y, look.z), 2e-3);
}

void MarkerAt(GameState& state, int x, int y) {
    // Empties the cell the marker leaves; the cell it goes to is left as it is, so no block is put
    // under the marker there.
    state.Board.set(state.MarkerX, state.MarkerY, 0);
    state.MarkerX = x;
    state.MarkerY = y;
}

// The marker block's top face lies 0.7 + 0.125 above the board.
constexpr double MarkerTop = 0.825;
// The top of a pile or figure block, 0.025 below MarkerTop, so a marker in the same cell shows
// above the block.
constexpr double SphereTop = 0.8;

// The cases fix the limits of drawing: a pile cell shows at x = 20 but not at x = 0 or 21, while a
// figure cell shows even at x = -1.
INSTANTIATE_TEST_SUITE_P(
    Objects, FramePlacementTest,
    ::testing::Values(Placement{"pile_block", [](GameState& s) { s.Board.set(5, 5, 1); },
                                BoardToWorld(5, 5, SphereTop), PileColour, false},
                      Placement{"pile_corner", [](GameState& s) { s.Board.set(20, 20, 1); },
                                BoardToWorld(20, 20, SphereTop), PileColour, false},
                      Placement{"pile_margin_left_not_drawn",
                                [](GameState& s) { s.Board.set(0, 10, 1); },
                                BoardToWorld(0, 10, SphereTop),
                                {},
                                true},
                      Placement{"pile_margin_right_not_drawn",
                                [](GameState& s) { s.Board.set(21, 10, 1); },
                                BoardToWorld(21, 10, SphereTop),
                                {},
                                true},
                      Placement{"figure_cell",
                                [](GameState& s) {
                                    // A figure's cells count from its own position: cell (2, 1)
                                    // lands on board cell (3 + 2, 14 + 1) = (5, 15).
                                    s.FigureX = 3;
                                    s.FigureY = 14;
                                    s.Figure.set(2, 1, 1);
                                },
                                BoardToWorld(5, 15, SphereTop), FigureColour, false},
                      Placement{"figure_outside_board",
                                [](GameState& s) {
                                    // Cell (2, 2) lands on (-3 + 2, 8 + 2) = (-1, 10), left of the
                                    // board.
                                    s.FigureX = -3;
                                    s.FigureY = 8;
                                    s.Figure.set(2, 2, 1);
                                },
                                BoardToWorld(-1, 10, SphereTop), FigureColour, false},
                      Placement{"marker", [](GameState& s) { MarkerAt(s, 5, 15); },
                                BoardToWorld(5, 15, MarkerTop), BoardColour, false},
                      Placement{"marker_through_its_block", [](GameState&) {},
                                BoardToWorld(12, 12, MarkerTop), BoardColour, false},
                      Placement{"board_takes_marker_picture", [](GameState&) {},
                                BoardToWorld(6.75, 14.6, 0.0), BoardColour, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FrameDrawingTest, SecondFrameWithoutChangeIsIdentical) {
    state_.Board.set(7, 3, 1);
    state_.Figure.set(3, 3, 1);
    const auto grab = [] {
        std::vector<unsigned char> pixels(GlWindow::Side * GlWindow::Side * 3);
        // Rows then follow each other without padding, as the size of the vector assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, GlWindow::Side, GlWindow::Side, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    DrawFrame(FramePicture::Of(state_));
    const std::vector<unsigned char> first = grab();
    DrawFrame(FramePicture::Of(state_));
    // Compared byte for byte, so OpenGL state left by the first frame that alters the second shows
    // here.
    EXPECT_TRUE(first == grab());
}

}  // namespace
}  // namespace kuvaro::test

/*
 * Checks the camera's angle, height and eye position after resizes and mouse drags, and the
 * viewport and projection that a resize sets. The fixture resizes the camera once a context is
 * current, so each test starts from the same view. Eye positions are read back from OpenGL's
 * modelview matrix, so a field that changes without the matrix following makes a test fail.
 */
#include "view/Camera.h"

#include <GL/gl.h>

#include <array>
#include <numbers>
#include <ostream>

#include "GlWindow.h"

namespace kuvaro::test {
namespace {

constexpr float StartingAngle = 1.5707964f;
constexpr float StartingHeight = -1.953125f;

// The eye of the current modelview matrix: minus the transposed rotation
// applied to the translation.
std::array<double, 3> Eye() {
    // OpenGL stores the matrix by columns: m[12] to m[14] hold the translation, m[i * 4] to m[i *
    // 4 + 2] column i of the rotation. The result is the eye only while the matrix holds no
    // scaling.
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    std::array<double, 3> eye{};
    for (int i = 0; i < 3; ++i)
        eye[i] = -(m[i * 4] * m[12] + m[i * 4 + 1] * m[13] + m[i * 4 + 2] * m[14]);
    return eye;
}

void ExpectEyeAt(double x, double y, double z) {
    const std::array<double, 3> eye = Eye();
    EXPECT_NEAR(eye[0], x, 1e-4);
    EXPECT_NEAR(eye[1], y, 1e-4);
    EXPECT_NEAR(eye[2], z, 1e-4);
}

class CameraTest : public GlTest {
protected:
    void SetUp() override {
        // Must come first: it makes the context current that FormResize needs to set OpenGL state.
        GlTest::SetUp();
        camera_.FormResize(GlWindow::Side, GlWindow::Side);
    }
    Camera camera_;
};

TEST_F(CameraTest, ResizeGivesStartingViewFromFront) {
    EXPECT_EQ(camera_.CameraAngle, StartingAngle);
    EXPECT_EQ(camera_.CameraHeight, StartingHeight);
    // The eye starts at height 0 although CameraHeight is already -1.953125; the two agree only
    // once a drag has moved.
    ExpectEyeAt(0.0, 0.0, 10.0);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(CameraTest, HorizontalDragOfQuarterTurnFromPress) {
    camera_.startDrag(100, 100);
    // 256 pixels to the right add a quarter turn, pi/2 to pi, so x and z of the eye become 10
    // cos(pi) = -10 and 10 sin(pi) = 0.
    EXPECT_TRUE(camera_.FormMouseMove(356, 100));
    EXPECT_FLOAT_EQ(camera_.CameraAngle, static_cast<float>(std::numbers::pi));
    EXPECT_EQ(camera_.CameraHeight, StartingHeight);
    EXPECT_EQ(camera_.LastMouseX, 356);
    EXPECT_EQ(camera_.LastMouseY, 100);
    // Even a purely horizontal first move lowers the eye to the camera height.
    ExpectEyeAt(-10.0, StartingHeight, 0.0);
}

TEST_F(CameraTest, DraggingDownRaisesEyeTenUnitsPer512Pixels) {
    camera_.startDrag(10, 20);
    EXPECT_TRUE(camera_.FormMouseMove(10, 532));
    EXPECT_FLOAT_EQ(camera_.CameraHeight, StartingHeight + 10.0f);
    EXPECT_EQ(camera_.CameraAngle, StartingAngle);
    ExpectEyeAt(10.0 * std::cos(StartingAngle), StartingHeight + 10.0,
                10.0 * std::sin(StartingAngle));
}

TEST_F(CameraTest, MovesWithoutDragChangeNothing) {
    camera_.startDrag(40, 50);
    camera_.FormMouseUp();
    EXPECT_FALSE(camera_.Dragging);
    EXPECT_FALSE(camera_.FormMouseMove(300, 300));
    EXPECT_EQ(camera_.CameraAngle, StartingAngle);
    // Still the point of the press: a refused move does not record the mouse position either.
    EXPECT_EQ(camera_.LastMouseX, 40);
    EXPECT_EQ(camera_.LastMouseY, 50);
    ExpectEyeAt(0.0, 0.0, 10.0);
}

TEST_F(CameraTest, ResizeAfterDragPutsCameraBack) {
    camera_.startDrag(0, 0);
    camera_.FormMouseMove(123, -77);
    camera_.FormResize(GlWindow::Side, GlWindow::Side);
    EXPECT_EQ(camera_.CameraAngle, StartingAngle);
    EXPECT_EQ(camera_.CameraHeight, StartingHeight);
    ExpectEyeAt(0.0, 0.0, 10.0);
    // A drag under way goes on from the starting values.
    EXPECT_TRUE(camera_.Dragging);
}

struct ResizeCase {
    int width;
    int height;
    // Width over height plus 0.2: 300 x 200 gives 1.5 + 0.2 = 1.7.
    double aspect;
};

void PrintTo(const ResizeCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
}

class CameraResizeTest : public CameraTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(CameraResizeTest, SetsViewportAndWidenedAspect) {
    const ResizeCase& c = GetParam();
    camera_.FormResize(c.width, c.height);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);
    // In a perspective matrix element 5 is the cotangent of half the vertical angle and element 0
    // is that divided by the aspect, so their quotient is the aspect.
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // OpenGL keeps the matrix in single precision.
    EXPECT_NEAR(projection[5] / projection[0], c.aspect, 1e-6);
    // 100 degrees from top to bottom.
    EXPECT_NEAR(projection[5], 1.0 / std::tan(50.0 * std::numbers::pi / 180.0), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraResizeTest,
                         ::testing::Values(ResizeCase{400, 400, 1.2}, ResizeCase{495, 495, 1.2},
                                           ResizeCase{300, 200, 1.7}));

}  // namespace
}  // namespace kuvaro::test

// The real program on a Wayland compositor (a headless Weston, started by
// on_private_weston.sh): it runs natively on Qt's wayland platform with an
// OpenGL context, draws what the board holds, takes keys and ends by its Exit
// ball. Pixels are read back inside the program, from the frame just drawn:
// Wayland lets no client read the screen.
#include <GL/gl.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cmath>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "view/FrameDrawing.h"

namespace kuvaro {
namespace {

class WaylandSmokeTest : public ProgramFixture {
protected:
    // Draws the frame into the back buffer and leaves it there to be read.
    void drawWithoutPresenting() {
        ASSERT_TRUE(window().RC()->makeCurrent(&window()));
        DrawFrame(FramePicture::Of(state()));
        glFinish();
    }

    std::array<int, 3> pixelAt(int x, int y) {
        std::array<GLubyte, 4> rgba{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }

    void clickExitBall() {
        removeFigure();
        redraw();
        const double dz = std::sqrt(1.1 * 1.1 - 0.2 * 0.2 - 0.3 * 0.3);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          windowPointOf(8 - 0.2, -8 - 0.3, dz));
    }
};

TEST_F(WaylandSmokeTest, RunsOnTheWaylandPlatformWithAContext) {
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
    ASSERT_NE(window().RC(), nullptr);
    EXPECT_TRUE(window().RC()->isValid());
    EXPECT_TRUE(window().isExposed());
}

TEST_F(WaylandSmokeTest, PresentsFramesAsTheCompositorAsks) {
    QSignalSpy frames(&window(), &TfrmGL::frameSwapped);
    for (int asked = 0; asked < 3; ++asked) {
        // A redraw as the rules ask for one: drawn when the compositor's
        // next frame callback lets the window update.
        window().requestFrame(FramePicture::Of(state()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > asked; }, 3000))
            << "frame " << asked;
    }
}

TEST_F(WaylandSmokeTest, DrawsTheClearColourAndTheMarkerWhereTheBoardSaysIt) {
    removeFigure();
    drawWithoutPresenting();
    const std::array<int, 3> corner = pixelAt(2, 2);
    EXPECT_NEAR(corner[0], 26, 2);
    EXPECT_NEAR(corner[1], 128, 2);
    EXPECT_NEAR(corner[2], 191, 2);
    // The marker stands on board cell (12, 12), drawn at world (2, 2).
    EXPECT_NEAR(surfaceZAt(2, 2, 0.825), 0.825, 0.03);
    EXPECT_NEAR(surfaceZAt(-3, -5, 0.0), 0.0, 0.03);
}

TEST_F(WaylandSmokeTest, AnArrowKeyMovesThePile) {
    removeFigure();
    QTest::keyClick(&window(), Qt::Key_Right);
    holdFigureStill();
    EXPECT_EQ(state().MarkerX, 13);
    removeFigure();
    drawWithoutPresenting();
    EXPECT_NEAR(surfaceZAt(3, 2, 0.825), 0.825, 0.03);
    EXPECT_NEAR(surfaceZAt(2, 2, 0.0), 0.0, 0.03);
}

TEST_F(WaylandSmokeTest, TheExitBallEndsTheProgramWithStatusZero) {
    EXPECT_EQ(runMainLoopWith([this] { clickExitBall(); }), 0);
    EXPECT_EQ(window().RC(), nullptr);
}

}  // namespace
}  // namespace kuvaro

// Full screen in the real window, under a window manager (X11) or on a
// compositor (Wayland): F11 fills the screen with the board's square in the
// middle and the clear colour beside it, each ball still runs its command,
// and leaving gives the window back its size and place. Without a window
// manager nothing makes a window full screen, and the tests are skipped.
#include <GL/gl.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "FullScreenWindowTest.h"
#include "ModalCloser.h"
#include "view/FrameDrawing.h"

namespace kuvaro {

void FullScreenFixture::SetUp() {
    ProgramFixture::SetUp();
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        qgetenv("KUVARO_WINDOW_MANAGER").isEmpty()) {
        GTEST_SKIP() << "no window manager here to make a window full screen";
    }
    removeFigure();
    windowed_ = window().geometry();
}

bool FullScreenFixture::enterFullScreen() {
    QTest::keyClick(&window(), Qt::Key_F11);
    holdFigureStill();
    const QSize screen = window().screen()->geometry().size();
    if (!QTest::qWaitFor([&] { return window().size() == screen; }, 5000)) return false;
    // A window manager may tell the new state a moment after the new size; a
    // key to leave must not come while Qt still holds the old state, as a
    // player's would not.
    QTest::qWait(150);
    if (!QTest::qWaitFor([&] { return window().windowStates().testFlag(Qt::WindowFullScreen); },
                         2000)) {
        return false;
    }
    // The window system may give the surface its new size only after the
    // first frame drawn at it (Wayland does).
    redraw();
    redraw();
    return true;
}

QImage FullScreenFixture::unpresentedFrame() {
    window().makeCurrent();
    DrawFrame(FramePicture::Of(state()));
    glFinish();
    QImage image(qRound(window().width() * window().devicePixelRatio()), deviceHeight(),
                 QImage::Format_RGB888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGB, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

QPoint FullScreenFixture::ballPoint(double worldX, double worldY) {
    redraw();
    // A point of the ball's front, a little toward the board's middle.
    return windowPointOf(worldX - (worldX > 0 ? 0.2 : -0.2), worldY - (worldY > 0 ? 0.3 : -0.3),
                         1.0);
}

namespace {

using FullScreenWindowTest = FullScreenFixture;

TEST_F(FullScreenWindowTest, TheBoardStaysSquareInTheMiddleWithTheClearColourBeside) {
    ASSERT_TRUE(enterFullScreen());
    const QImage frame = unpresentedFrame();
    ASSERT_GT(frame.width(), frame.height());
    const int band = (frame.width() - frame.height()) / 2;
    for (const int x : {2, band - 3, frame.width() - band + 2, frame.width() - 3}) {
        const QColor beside = frame.pixelColor(x, frame.height() / 2);
        EXPECT_NEAR(beside.red(), 26, 2) << x;
        EXPECT_NEAR(beside.green(), 128, 2) << x;
        EXPECT_NEAR(beside.blue(), 191, 2) << x;
    }
    // The board's middle stands in the screen's middle, as large as the
    // height allows: the board's edges (world x of -10 and 10) lie inside
    // the square, symmetric about the middle.
    const QPoint middle = windowPointOf(0, 0, 0);
    EXPECT_NEAR(middle.x(), window().width() / 2, 2);
    EXPECT_NEAR(middle.y(), window().height() / 2, 2);
    const QPoint left = windowPointOf(-10, 0, 0);
    EXPECT_NEAR(window().width() / 2 - left.x(), 0.35 * window().height(),
                0.02 * window().height());
}

TEST_F(FullScreenWindowTest, EachBallRunsItsCommand) {
    ASSERT_TRUE(enterFullScreen());
    state().Board.set(5, 5, 1);
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, ballPoint(-8, 8));
    holdFigureStill();
    EXPECT_EQ(state().Board.at(5, 5), 0) << "New";
    EXPECT_EQ(state().MarkerX, 10);

    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, ballPoint(8, 8));
    holdFigureStill();
    EXPECT_TRUE(state().DemoMode) << "Demo";
    window().platform().stopTimer(GameTimer::TimerDemoSec);

    {
        ModalCloser closer;
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, ballPoint(-8, -8));
        holdFigureStill();
        ASSERT_EQ(closer.seen().size(), 1u) << "About";
        EXPECT_EQ(closer.seen()[0].className, "kuvaro::TFormA");
    }

    const QPoint exit = ballPoint(8, -8);
    EXPECT_EQ(runMainLoopWith(
                  [&] { QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, exit); }),
              0)
        << "Exit";
}

TEST_F(FullScreenWindowTest, LeavingGivesTheWindowBackItsSizeAndPlace) {
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        ASSERT_TRUE(enterFullScreen());
        QTest::keyClick(&window(), leave);
        holdFigureStill();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window().geometry() == windowed_; }, 5000))
            << "after key " << leave << " the window stands at " << window().geometry().x() << ", "
            << window().geometry().y() << ", " << window().width() << " x " << window().height();
        EXPECT_EQ(window().width(), window().height());
    }
}

// The window system may end full screen without the game, by its own key:
// the window is kept square again, and F11 enters at its first press.
TEST_F(FullScreenWindowTest, FullScreenEndedByTheWindowSystemIsFollowed) {
    ASSERT_TRUE(enterFullScreen());
    window().QWindow::showNormal();  // asks the window system, behind the game's back
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().fullScreen(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().width() == window().height(); }, 3000))
        << window().width() << " x " << window().height();
    EXPECT_TRUE(enterFullScreen()) << "F11 did not enter full screen at its first press";
}

// F11 pressed many times, with no pause between the presses, faster than
// the window system answers: the window ends in the state the count gives,
// and windowed means its own size and place.
class F11StormWindowTest : public FullScreenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(F11StormWindowTest, EndsInTheStateTheCountGives) {
    const bool fullScreenAfter = GetParam() % 2 == 1;
    for (int press = 0; press < GetParam(); ++press)
        QTest::keyClick(&window(), Qt::Key_F11);
    holdFigureStill();
    const QSize screen = window().screen()->geometry().size();
    const auto settled = [&] {
        return window().fullScreen() == fullScreenAfter &&
               window().windowStates().testFlag(Qt::WindowFullScreen) == fullScreenAfter &&
               (fullScreenAfter ? window().size() == screen : window().geometry() == windowed_);
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 8000));
    QTest::qWait(500);
    EXPECT_TRUE(settled()) << "full screen " << window().fullScreen() << ", window at "
                           << window().geometry().x() << ", " << window().geometry().y() << ", "
                           << window().width() << " x " << window().height();
}

INSTANTIATE_TEST_SUITE_P(Presses, F11StormWindowTest, ::testing::Values(10, 11, 100, 101));

}  // namespace
}  // namespace kuvaro

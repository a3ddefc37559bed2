// The main window in a real display: its caption and shape, the frame it
// draws and the keys and mouse presses it takes.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <numbers>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "app/window/FormPlacement.h"

namespace kuvaro {
namespace {

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, OpensCentredWithItsCaptionAndASquareClientArea) {
    EXPECT_EQ(window().title(), "Kuvaro");
    const QScreen* screen = window().screen();
    const QSize designed = scaledToDensity(designedClientSize, screen->logicalDotsPerInch());
    EXPECT_EQ(window().size(), QSize(designed.height(), designed.height()));
    const QSize outer = designed.grownBy(window().frameMargins());
    EXPECT_EQ(window().framePosition(), fitAndCentre(outer, screen->geometry()).topLeft());
}

TEST_F(MainWindowTest, AResizeKeepsTheHeightSquaresTheAreaAndResetsTheCamera) {
    window().camera().CameraAngle = 3.0f;
    window().camera().CameraHeight = 7.0f;
    window().resize(450, 320);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window().size() == QSize(320, 320); }))
        << window().width() << " x " << window().height();
    EXPECT_FLOAT_EQ(window().camera().CameraAngle, std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(window().camera().CameraHeight, -1.953125f);
}

TEST_F(MainWindowTest, AResizeOnlyAsksForAFrameThatFollowsLater) {
    QSignalSpy frames(&window(), &TfrmGL::frameSwapped);
    QResizeEvent resize(window().size(), window().size());
    QCoreApplication::sendEvent(&window(), &resize);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames.count() >= 1; }));
}

bool near(int value, int expected) {
    return std::abs(value - expected) <= 2;
}

// The clear colour (0.1, 0.5, 0.75) in a corner of the window, as the screen
// shows it. Other tests' windows may stand over this one on the shared
// display; raised again, it is repainted through its expose route.
TEST_F(MainWindowTest, TheBackgroundShowsTheClearColourOnScreen) {
    QColor corner;
    const bool shown = QTest::qWaitFor([&] {
        window().raise();
        QTest::qWait(50);
        const QImage screen = window().screen()->grabWindow(window().winId()).toImage();
        corner = screen.isNull() ? QColor() : screen.pixelColor(2, 2);
        return near(corner.red(), 26) && near(corner.green(), 128) && near(corner.blue(), 191);
    });
    EXPECT_TRUE(shown) << corner.name().toStdString();
}

struct SurfaceCase {
    const char* what;
    int cellX, cellY;  // board cell probed
    bool addBlock;     // put a pile block there first
    double expectedZ;  // world z of what is seen from straight ahead
};

class BoardPlacementTest : public ProgramFixture,
                           public ::testing::WithParamInterface<SurfaceCase> {};

// Board cell [x, y] is drawn at world (x - 10, y - 10): the marker's top face
// at z 0.825 (poking out of its block), a pile block's sphere top at 0.8, and
// the bare board at 0.
TEST_P(BoardPlacementTest, DrawsWhatTheBoardHoldsWhereItsCoordinatesSay) {
    const SurfaceCase& probe = GetParam();
    removeFigure();
    if (probe.addBlock) state().Board.set(probe.cellX, probe.cellY, 1);
    redraw();
    const double worldX = probe.cellX - 10.0;
    const double worldY = probe.cellY - 10.0;
    EXPECT_NEAR(surfaceZAt(worldX, worldY, probe.expectedZ), probe.expectedZ, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Cells, BoardPlacementTest,
                         ::testing::Values(SurfaceCase{"marker", 12, 12, false, 0.825},
                                           SurfaceCase{"pileBlock", 5, 7, true, 0.8},
                                           SurfaceCase{"emptyCell", 7, 5, false, 0.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindowTest, TheRightArrowMovesThePileAndTheMarkerOneCell) {
    removeFigure();
    QSignalSpy frames(&window(), &TfrmGL::frameSwapped);
    QTest::keyClick(&window(), Qt::Key_Right);
    holdFigureStill();
    EXPECT_EQ(state().MarkerX, 13);
    EXPECT_EQ(state().MarkerY, 12);
    EXPECT_EQ(state().Board.at(13, 12), 1);
    EXPECT_EQ(playAreaBlockCount(state()), 1);
    // The three redraws of the shift and its forced step come to the screen
    // as one frame of the moved pile, at the window's next update.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().framePending(); }));
    QTest::qWait(50);
    EXPECT_EQ(frames.count(), 1);
    window().makeCurrent();
    EXPECT_NEAR(surfaceZAt(3, 2, 0.825), 0.825, 0.03);
    EXPECT_NEAR(surfaceZAt(2, 2, 0.0), 0.0, 0.03);
}

TEST_F(MainWindowTest, AutoRepeatedPressesShiftOnceEach) {
    removeFigure();
    for (int press = 0; press < 3; ++press) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, &window(), Qt::Key_Up, QString(),
                            Qt::NoModifier);
        holdFigureStill();
        removeFigure();
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, &window(), Qt::Key_Up, QString(),
                        Qt::NoModifier);
    EXPECT_EQ(state().MarkerY, 15);
    EXPECT_EQ(state().MoveCount, 3);
}

// A click on a ball lands on its surface, not on its centre. The point
// clicked here lies on the part of the sphere turned toward the viewer and
// still inside the pick cell of the centre: 0.2 toward the board's middle
// column and 0.3 away from its middle row.
struct BallCase {
    const char* command;
    double centreX, centreY;
    int pickX, pickY;
};

class MenuBallTest : public ProgramFixture, public ::testing::WithParamInterface<BallCase> {
protected:
    void clickBall(const BallCase& ball) {
        removeFigure();  // a figure block in front of a ball would be picked instead
        redraw();
        const double x = ball.centreX - std::copysign(0.2, ball.centreX);
        const double y = ball.centreY + std::copysign(0.3, ball.centreY);
        const double dx = x - ball.centreX;
        const double dy = y - ball.centreY;
        const QPoint point = windowPointOf(x, y, std::sqrt(1.1 * 1.1 - dx * dx - dy * dy));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, point);
    }
};

TEST_P(MenuBallTest, AClickOnABallGivesItsPickValues) {
    const BallCase& ball = GetParam();
    ModalCloser closer;  // the About ball opens its dialog modally
    clickBall(ball);
    EXPECT_EQ(state().PickX, ball.pickX);
    EXPECT_EQ(state().PickY, ball.pickY);
}

INSTANTIATE_TEST_SUITE_P(Balls, MenuBallTest,
                         ::testing::Values(BallCase{"NewGame", -8, 8, -2, 11},
                                           BallCase{"Demo", 8, 8, 13, 11},
                                           BallCase{"About", -8, -8, -2, -5},
                                           BallCase{"Exit", 8, -8, 13, -5}),
                         [](const auto& info) { return std::string(info.param.command); });

class MenuCommandTest : public MenuBallTest {};

TEST_F(MenuCommandTest, TheNewGameBallLeavesOnlyTheMarkersBlock) {
    state().Board.set(5, 5, 1);
    state().Bonus = 7;
    clickBall({"NewGame", -8, 8, -2, 11});
    holdFigureStill();
    EXPECT_EQ(playAreaBlockCount(state()), 1);
    EXPECT_EQ(state().Board.at(10, 12), 1);
    EXPECT_EQ(state().Bonus, 0);
}

TEST_F(MenuCommandTest, TheDemoBallStartsTheDemo) {
    clickBall({"Demo", 8, 8, 13, 11});
    EXPECT_TRUE(state().DemoMode);
    EXPECT_TRUE(window().platform().timers().isActive(GameTimer::TimerDemoSec));
}

TEST_F(MenuCommandTest, TheAboutBallOpensTheAboutDialogModally) {
    ModalCloser closer;
    clickBall({"About", -8, -8, -2, -5});
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].className, "kuvaro::TFormA");
    // Closing it gives the figure its step timer back.
    EXPECT_TRUE(window().platform().timers().isActive(GameTimer::Timer1));
}

TEST_F(MenuCommandTest, TheExitBallEndsTheProgramWithStatusZero) {
    EXPECT_EQ(runMainLoopWith([this] { clickBall({"Exit", 8, -8, 13, -5}); }), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().RC(), nullptr);
}

TEST_F(MainWindowTest, ClosingByTheTitleBarEndsTheProgramToo) {
    EXPECT_EQ(runMainLoopWith([this] { window().close(); }), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().RC(), nullptr);
}

TEST_F(MainWindowTest, AClickOnTheBackgroundRunsNothing) {
    ModalCloser closer;
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(state().DemoMode);
    EXPECT_EQ(state().MarkerX, 12);
    EXPECT_EQ(playAreaBlockCount(state()), 1);
}

TEST_F(MainWindowTest, ADragOf256PixelsTurnsTheViewAQuarter) {
    const float before = window().camera().CameraAngle;
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 200));
    QTest::mouseMove(&window(), QPoint(296, 200));
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(296, 200));
    EXPECT_NEAR(window().camera().CameraAngle - before, std::numbers::pi / 2, 1e-5);
    EXPECT_FALSE(window().camera().Dragging);
}

}  // namespace
}  // namespace kuvaro

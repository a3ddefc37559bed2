// The small rules of the application shell that need no window.
#include <gtest/gtest.h>

#include <QThread>

#include "app/window/FormPlacement.h"
#include "app/window/GameTimers.h"
#include "app/window/KeyCodes.h"
#include "game/Keys.h"

namespace kuvaro {
namespace {

struct KeyCase {
    int qtKey;
    uint16_t code;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeTest, GivesTheDesktopVirtualKeyCode) {
    EXPECT_EQ(virtualKeyCode(GetParam().qtKey), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(KeyCase{Qt::Key_Left, VK_LEFT}, KeyCase{Qt::Key_Up, VK_UP},
                      KeyCase{Qt::Key_Right, VK_RIGHT}, KeyCase{Qt::Key_Down, VK_DOWN},
                      KeyCase{Qt::Key_Space, VK_SPACE}, KeyCase{Qt::Key_A, 65},
                      KeyCase{Qt::Key_Z, 90}, KeyCase{Qt::Key_7, 55}, KeyCase{Qt::Key_Escape, 27},
                      KeyCase{Qt::Key_F1, 112}, KeyCase{Qt::Key_Return, 13}));

TEST(KeyCodeTest, KeysWithoutACodeMoveNothing) {
    // Several of Qt's codes hold an arrow's code in their low byte; cutting
    // them to 16 bits would turn those keys into moves.
    const int keys[] = {Qt::Key_MediaPlay, Qt::Key_VolumeUp,   Qt::Key_Menu, Qt::Key_AltGr,
                        Qt::Key_NumLock,   Qt::Key_ScrollLock, 0x01000027,   0x01000028};
    for (int qtKey : keys) {
        // Qt::Key_NumLock, for example, is 0x01000025, and its low byte 0x25 is the left arrow's
        // virtual key code.
        const uint16_t code = virtualKeyCode(qtKey);
        for (uint16_t action : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE}) {
            EXPECT_NE(code, action) << std::hex << qtKey;
        }
    }
}

struct PlacementCase {
    const char* what;
    QSize outer;
    QRect screen;
    QRect placed;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// A side longer than the screen is cut to the screen less 10 pixels at each end; one that fits,
// even exactly, keeps its length. The rest is halved, dropping fractions, and added to the
// screen's origin. In tooLow, 420 does not fit in 400, so the height is 380 at y 10, while x is
// (800 - 437) / 2 = 181.
TEST_P(PlacementTest, FitsToTheScreenAndCentres) {
    EXPECT_EQ(fitAndCentre(GetParam().outer, GetParam().screen), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(
        PlacementCase{"fits", {437, 420}, {0, 0, 1280, 1024}, {421, 302, 437, 420}},
        PlacementCase{"oddHalvesTruncate", {438, 421}, {0, 0, 1279, 1023}, {420, 301, 438, 421}},
        PlacementCase{"tooLow", {437, 420}, {0, 0, 800, 400}, {181, 10, 437, 380}},
        PlacementCase{"tooNarrow", {437, 420}, {0, 0, 400, 600}, {10, 90, 380, 420}},
        PlacementCase{"exactlyTheScreen", {640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        PlacementCase{"secondScreen", {437, 420}, {1280, 0, 1280, 1024}, {1701, 302, 437, 420}}),
    [](const auto& info) { return std::string(info.param.what); });

// The frame's title bar and borders count in the fit and the centring: a
// window that fits without its frame may not fit with it.
struct FramedCase {
    const char* what;
    QMargins frame;  // left, top, right, bottom
    QRect screen;
    QSize client;
    // The top left corner of the outer frame, not of the client area inside it.
    QPoint framePosition;
};

class FramedPlacementTest : public ::testing::TestWithParam<FramedCase> {};

// The margins are added to the client before the fit and taken off again after it. In
// frameMakesItTooTall the outer size is 422 by 422; 422 exceeds 400, so the outer height becomes
// 380 and the client keeps 380 - 22 - 4 = 354. The width still fits, so x is (640 - 422) / 2 =
// 109.
TEST_P(FramedPlacementTest, FitsAndCentresTheOuterFrame) {
    const WindowPlacement placed = placeInFrame({414, 396}, GetParam().frame, GetParam().screen);
    EXPECT_EQ(placed.client, GetParam().client);
    EXPECT_EQ(placed.framePosition, GetParam().framePosition);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramedPlacementTest,
    ::testing::Values(
        FramedCase{"noFrame", {}, {0, 0, 1280, 1024}, {414, 396}, {433, 314}},
        FramedCase{"fitsWithItsFrame", {4, 22, 4, 4}, {0, 0, 1280, 1024}, {414, 396}, {429, 301}},
        FramedCase{"frameMakesItTooTall", {4, 22, 4, 4}, {0, 0, 640, 400}, {414, 354}, {109, 10}},
        FramedCase{"frameMakesItTooWide", {4, 22, 4, 4}, {0, 0, 420, 800}, {392, 396}, {10, 189}},
        FramedCase{"secondScreen", {4, 22, 4, 4}, {1280, 0, 640, 400}, {414, 354}, {1389, 10}}),
    [](const auto& info) { return std::string(info.param.what); });

// The designed size is the one at 120 pixels per inch, and other densities scale it with rounding
// to the nearest pixel: 518 * 96 / 120 = 414.4 gives 414, and 518 * 144 / 120 = 621.6 gives 622.
TEST(DensityTest, ScalesTheLayoutFrom120PixelsPerInch) {
    EXPECT_EQ(scaledToDensity(designedClientSize, 120), QSize(518, 495));
    EXPECT_EQ(scaledToDensity(designedClientSize, 96), QSize(414, 396));
    EXPECT_EQ(scaledToDensity(designedClientSize, 144), QSize(622, 594));
}

TEST(GameTimersTest, CreatedStoppedWithTheGamesPeriods) {
    GameTimers timers;
    EXPECT_EQ(timers.timer(GameTimer::Timer1).interval(), 250);
    EXPECT_EQ(timers.timer(GameTimer::TimerSec).interval(), 1000);
    EXPECT_EQ(timers.timer(GameTimer::TimerDemoSec).interval(), 1300);
    EXPECT_FALSE(timers.isActive(GameTimer::Timer1));
}

// A start on a running timer must change nothing, because a plain QTimer start would begin the
// period anew and repeated starts could put off the tick for good.
TEST(GameTimersTest, StartingARunningTimerKeepsItsPeriodGoing) {
    GameTimers timers;
    timers.start(GameTimer::TimerSec);
    QThread::msleep(300);
    timers.start(GameTimer::TimerSec);
    // About 700 of the 1000 ms are left after the sleep, and the limit allows 50 ms more. A
    // restarted period would show nearly 1000.
    EXPECT_LE(timers.timer(GameTimer::TimerSec).remainingTime(), 750);
}

TEST(GameTimersTest, StoppingAndStartingBeginsAFullPeriod) {
    GameTimers timers;
    timers.start(GameTimer::TimerSec);
    QThread::msleep(300);
    timers.stop(GameTimer::TimerSec);
    timers.start(GameTimer::TimerSec);
    // Had the old period gone on, about 700 ms would be left. The limit of 900 leaves room for a
    // slow machine, and a timer still stopped would report -1 and fail too.
    EXPECT_GT(timers.timer(GameTimer::TimerSec).remainingTime(), 900);
}

}  // namespace
}  // namespace kuvaro

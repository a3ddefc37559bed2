// When the frames the rules ask for reach the screen, without a display: the
// rules on the fake platform, their redraws fed to the main window's frame
// scheduler, which counts the frames it would present.
#include <gtest/gtest.h>

#include <functional>

#include "Boards.h"
#include "FakePlatform.h"
#include "app/window/FrameScheduler.h"
#include "game/Game.h"
#include "game/Keys.h"

namespace kuvaro {
namespace {

// Counts what a window would do for the scheduler.
struct CountingWindow {
    int updatesAsked = 0;
    int framesPresented = 0;
    FrameScheduler frames{[this] { ++updatesAsked; }, [this] { ++framesPresented; }};
};

// The fake platform of the rule tests, with its redraws handed on as the
// main window's platform hands them on.
class CountingPlatform : public FakePlatform {
public:
    explicit CountingPlatform(FrameScheduler& frames) : frames_(frames) {}
    void FormPaint_(const FramePicture& picture) override {
        FakePlatform::FormPaint_(picture);
        frames_.redrawAskedFor();
    }

private:
    FrameScheduler& frames_;
};

struct RuleEventCase {
    const char* name;
    std::function<void(Game&, FakePlatform&)> act;
    int redrawsAskedFor;  // FormPaint_ calls of the rules
};

void PrintTo(const RuleEventCase& c, std::ostream* out) {
    *out << c.name;
}

// The marker alone at (10, 10), a line of four high above it flying down,
// far from every block; Timer1 running from time 0.
class RuleEventFrames : public ::testing::TestWithParam<RuleEventCase> {
protected:
    void SetUp() override {
        platform.attach(game);
        GameState& s = game.state();
        resetToMarker(s, {10, 10});
        s.Figure.clear();
        placeBlocks(s.Figure, {{2, 1}, {2, 2}, {2, 3}, {2, 4}});
        s.FigureX = 3;
        s.FigureY = 20;
        s.FigureDX = 0;
        s.FigureDY = -1;
        s.StepCount = 5;
        platform.startTimer(GameTimer::Timer1);
    }

    CountingWindow window;
    CountingPlatform platform{window.frames};
    Game game{platform};
};

TEST_P(RuleEventFrames, PacedTheRedrawsOfOneEventBecomeOneFrame) {
    const RuleEventCase& c = GetParam();
    c.act(game, platform);
    EXPECT_EQ(platform.paintCount(), c.redrawsAskedFor);
    EXPECT_EQ(window.framesPresented, 0);
    EXPECT_EQ(window.updatesAsked, 1);

    window.frames.updateArrived();
    EXPECT_EQ(window.framesPresented, 1);
    // Nothing more was asked for: the next update draws nothing.
    window.frames.updateArrived();
    EXPECT_EQ(window.framesPresented, 1);
}

TEST_P(RuleEventFrames, ImmediateEveryRedrawIsAFrame) {
    const RuleEventCase& c = GetParam();
    window.frames.setPresentation(FramePresentation::Immediate);
    c.act(game, platform);
    EXPECT_EQ(platform.paintCount(), c.redrawsAskedFor);
    EXPECT_EQ(window.framesPresented, c.redrawsAskedFor);
    EXPECT_EQ(window.updatesAsked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, RuleEventFrames,
    ::testing::Values(
        // The forced step draws after its move and at its end, then the key.
        RuleEventCase{"SuccessfulShift",
                      [](Game& g, FakePlatform&) {
                          g.FormKeyDown(VK_RIGHT);
                          ASSERT_EQ(g.state().MarkerX, 11);
                      },
                      3},
        RuleEventCase{"RefusedShift",
                      [](Game& g, FakePlatform&) {
                          g.state().Board.set(18, 4, 1);
                          g.FormKeyDown(VK_RIGHT);
                          ASSERT_EQ(g.state().MarkerX, 10);
                      },
                      1},
        RuleEventCase{"Space", [](Game& g, FakePlatform&) { g.FormKeyDown(VK_SPACE); }, 1},
        RuleEventCase{"TimerTickInFlight",
                      [](Game& g, FakePlatform& p) {
                          p.advance(timerPeriodMs(GameTimer::Timer1));
                          ASSERT_EQ(g.state().FigureY, 19);
                      },
                      2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSchedulerTest, EachFrameAsksForItsOwnUpdate) {
    CountingWindow window;
    window.frames.redrawAskedFor();
    window.frames.updateArrived();
    window.frames.redrawAskedFor();
    EXPECT_EQ(window.updatesAsked, 2);
    window.frames.updateArrived();
    EXPECT_EQ(window.framesPresented, 2);
}

TEST(FrameSchedulerTest, BeforeAModalOnlyAFrameAskedForIsDrawn) {
    CountingWindow window;
    window.frames.drawPendingFrame();
    EXPECT_EQ(window.framesPresented, 0);

    window.frames.redrawAskedFor();
    window.frames.drawPendingFrame();
    EXPECT_EQ(window.framesPresented, 1);
    EXPECT_FALSE(window.frames.framePending());
    // The update asked for earlier still comes, and finds nothing to draw.
    window.frames.updateArrived();
    EXPECT_EQ(window.framesPresented, 1);
}

TEST(FrameSchedulerTest, AnExposeDrawsAtOnceAndAnswersTheFrameAskedFor) {
    CountingWindow window;
    window.frames.redrawAskedFor();
    window.frames.drawNow();
    EXPECT_EQ(window.framesPresented, 1);
    window.frames.updateArrived();
    EXPECT_EQ(window.framesPresented, 1);
}

// A resize or a camera drag waits for the update in either presentation, so
// a fast drag never draws more than one frame per update.
TEST(FrameSchedulerTest, WishesOfResizesAndDragsWaitForTheUpdate) {
    for (FramePresentation presentation :
         {FramePresentation::Paced, FramePresentation::Immediate}) {
        CountingWindow window;
        window.frames.setPresentation(presentation);
        for (int move = 0; move < 5; ++move)
            window.frames.frameWanted();
        EXPECT_EQ(window.framesPresented, 0);
        EXPECT_EQ(window.updatesAsked, 1);
        window.frames.updateArrived();
        EXPECT_EQ(window.framesPresented, 1);
    }
}

}  // namespace
}  // namespace kuvaro

#include "RulesFixture.h"

namespace kuvaro {
namespace {

// The demo command at time 0; Timer1 keeps the phase of the first spawn, so
// figure steps fall on multiples of 250 ms and script steps on multiples of
// 1300 ms: step 1 at 1300, step 4 at 5200, step 5 at 6500, step 1 at 7800.
class DemoTest : public RulesTest {
protected:
    void SetUp() override {
        harness.startProgram();
        harness.pressAt(DemoBallX, DemoBallY);
    }
    void advanceTo(int64_t time) { platform().advance(time - platform().now()); }
};

TEST_F(DemoTest, CommandSetsTheDemoGoingWithoutTouchingTheBoard) {
    const GameState& s = state();
    EXPECT_TRUE(s.DemoMode);
    EXPECT_EQ(s.DemoStep, 1);
    EXPECT_EQ(s.StepCount, 10);
    EXPECT_TRUE(platform().isRunning(GameTimer::Timer1));
    EXPECT_EQ(platform().nextTickAt(GameTimer::TimerDemoSec), 1300);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerSec));
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{12, 12}}));
}

TEST_F(DemoTest, OneCycleFillsTheRingWithTwoFigures) {
    advanceTo(1300);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 12}}));
    EXPECT_EQ(blocksOf(state().Figure), (std::vector<Cell>{{2, 1}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(state().FigureX, 20);
    EXPECT_EQ(state().FigureY, 10);
    EXPECT_EQ(state().FigureDX, -1);
    EXPECT_EQ(state().FigureDY, 0);
    EXPECT_EQ(state().DemoStep, 2);
    const int32_t bonusAtStart = state().Bonus;

    // The 13th figure step after script step 1 lands the first figure.
    advanceTo(4250);
    EXPECT_EQ(state().FigureX, 8);
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
    advanceTo(4500);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 11}, {10, 12}, {11, 11}, {11, 12}, {11, 13}}));

    advanceTo(5200);
    EXPECT_EQ(state().FigureX, 0);
    EXPECT_EQ(state().FigureDX, 1);
    EXPECT_EQ(figureBlocksOnBoard(state()),
              (std::vector<Cell>{{2, 11}, {2, 12}, {2, 13}, {3, 13}}));

    // The 8th figure step after script step 4 lands the second figure and
    // the ring goes; script step 5 has passed meanwhile.
    advanceTo(6750);
    EXPECT_EQ(state().FigureX, 7);
    EXPECT_EQ(state().DemoStep, 1);
    advanceTo(7000);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 12}}));
    EXPECT_EQ(state().Bonus, bonusAtStart + 8);
    EXPECT_FALSE(platform().isRunning(GameTimer::Timer1));
    EXPECT_EQ(state().GameSeconds, 0);
    EXPECT_TRUE(platform().dialogs().empty());

    // The next cycle begins with the figure timer again.
    advanceTo(7800);
    EXPECT_EQ(state().FigureX, 20);
    EXPECT_EQ(state().DemoStep, 2);
    EXPECT_TRUE(platform().isRunning(GameTimer::Timer1));
}

TEST_F(DemoTest, AKeyEndsTheDemoAndTheClockRunsOn) {
    advanceTo(7100);
    game().FormKeyDown(VK_SPACE);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
    EXPECT_TRUE(platform().isRunning(GameTimer::Timer1));
    platform().advance(2000);
    EXPECT_EQ(state().GameSeconds, 2);
    // The parked demo figure has gone out; a real figure is in flight.
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
    EXPECT_EQ(state().DemoStep, 1);
}

TEST_F(DemoTest, DemoCommandAgainRestartsTheScriptOnTheSameBeat) {
    advanceTo(3000);
    EXPECT_EQ(state().DemoStep, 3);
    harness.pressAt(DemoBallX, DemoBallY);
    EXPECT_EQ(platform().nextTickAt(GameTimer::TimerDemoSec), 3900);
    advanceTo(3900);
    EXPECT_EQ(state().DemoStep, 2);
    EXPECT_EQ(state().FigureX, 20);
}

TEST_F(DemoTest, NewGameCommandFreezesTheDemoUntilAKey) {
    advanceTo(5300);  // the second figure one cell on
    harness.pressAt(NewGameBallX, NewGameBallY);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 12}}));
    EXPECT_TRUE(state().DemoMode);
    EXPECT_EQ(state().Bonus, 0);
    EXPECT_FALSE(platform().isRunning(GameTimer::Timer1));
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerSec));
    platform().advance(3000);
    EXPECT_EQ(state().FigureX, 1);
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);

    game().FormKeyDown('X');
    EXPECT_FALSE(state().DemoMode);
    platform().advance(250);
    EXPECT_EQ(state().FigureX, 2);
}

TEST_F(DemoTest, DemoFigureCollisionNeverEndsTheGame) {
    // A block in the first figure's way right at its launch.
    advanceTo(1300);
    placeBlocks(state().Board, {{21, 11}});
    advanceTo(1500);
    EXPECT_TRUE(platform().dialogs().empty());
    EXPECT_EQ(state().FigureX, 38);
}

}  // namespace
}  // namespace kuvaro

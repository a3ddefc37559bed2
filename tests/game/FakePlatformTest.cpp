// The fake's clock is what every scenario test stands on, so its timer rules
// are pinned down here.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "game/Game.h"

namespace kuvaro {
namespace {

// The second start, at 100 ms, changes nothing: the tick stays due at 250 ms, not 350. Code that
// wants a fresh period has to stop the timer first.
TEST(FakePlatform, StartingARunningTimerKeepsItsPhase) {
    FakePlatform platform;
    platform.startTimer(GameTimer::Timer1);
    platform.advance(100);
    platform.startTimer(GameTimer::Timer1);
    EXPECT_EQ(platform.nextTickAt(GameTimer::Timer1), 250);
}

// A stopped timer has no next tick, and the 100 ms already run are not credited: 100 + 250 = 350.
TEST(FakePlatform, RestartingAStoppedTimerBeginsAFullPeriod) {
    FakePlatform platform;
    platform.startTimer(GameTimer::Timer1);
    platform.advance(100);
    platform.stopTimer(GameTimer::Timer1);
    EXPECT_FALSE(platform.nextTickAt(GameTimer::Timer1));
    platform.startTimer(GameTimer::Timer1);
    EXPECT_EQ(platform.nextTickAt(GameTimer::Timer1), 350);
}

TEST(FakePlatform, TicksFireInTimeOrderWithTiesInFixedOrder) {
    FakePlatform platform;
    Game game(platform);
    // Ticks reach the game's handlers through this link, which is how GameSeconds can count below.
    platform.attach(game);
    platform.startTimer(GameTimer::TimerSec);
    platform.startTimer(GameTimer::Timer1);
    // Timer1 and TimerSec both fall due at 1000 ms; Timer1 goes first.
    platform.advance(999);
    // The ticks at 250, 500 and 750 ms; the fourth is due exactly at 1000.
    EXPECT_EQ(platform.tickCount(GameTimer::Timer1), 3);
    EXPECT_EQ(platform.tickCount(GameTimer::TimerSec), 0);
    platform.advance(1);
    EXPECT_EQ(platform.tickCount(GameTimer::Timer1), 4);
    EXPECT_EQ(platform.tickCount(GameTimer::TimerSec), 1);
    EXPECT_EQ(game.state().GameSeconds, 1);
}

TEST(FakePlatform, ClockAdvancedInsideADialogRunsTheOtherTimers) {
    FakePlatform platform;
    Game game(platform);
    platform.attach(game);
    platform.startTimer(GameTimer::TimerSec);
    // The handler runs inside showAboutDialog, so the three seconds pass before that call returns.
    platform.onAboutDialog = [&] { platform.advance(3000); };
    platform.showAboutDialog();
    EXPECT_EQ(platform.now(), 3000);
    EXPECT_EQ(game.state().GameSeconds, 3);
}

TEST(FakePlatform, ScriptedRandomValuesComeFirst) {
    FakePlatform platform;
    platform.queueRandom({4, 0});
    EXPECT_EQ(platform.Random(6), 4);
    EXPECT_EQ(platform.Random(6), 0);
    // The script is used up after two draws, so this value is the fake's own and only its range is
    // known. The draw count covers both kinds.
    EXPECT_LT(platform.Random(6), 6);
    EXPECT_EQ(platform.randomDraws(), 3);
}

}  // namespace
}  // namespace kuvaro

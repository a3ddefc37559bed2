/*
 * Checks the step from a mouse press to a menu command in two stages. The parameterized cases feed
 * pick values straight to menuCommandAt, with no game running, and probe the borders of each
 * command's rectangle. The RulesTest cases then press on the balls of a started program and
 * compare the state, timers and dialogs on the simulated clock.
 */
#include "RulesFixture.h"
#include "game/MenuCommands.h"

namespace kuvaro {
namespace {

struct PickCase {
    int32_t x, y;
    MenuCommand command;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is named by its pick
// values instead of a dump of its bytes.
void PrintTo(const PickCase& c, std::ostream* out) {
    *out << "pick (" << c.x << ", " << c.y << ")";
}

class MenuRectangleTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(MenuRectangleTest, PickValuesSelectTheCommand) {
    EXPECT_EQ(menuCommandAt(GetParam().x, GetParam().y), GetParam().command);
}

using enum MenuCommand;

// Borders are inclusive at both ends. About has its own limits: x = -4 still picks New game but
// misses About, and y = -3 still picks Exit but misses About.
INSTANTIATE_TEST_SUITE_P(Edges, MenuRectangleTest,
                         ::testing::Values(
                             // New game: -4..-1 by 10..12.
                             PickCase{-2, 11, NewGame}, PickCase{-1, 10, NewGame},
                             PickCase{-4, 12, NewGame}, PickCase{0, 10, None},
                             PickCase{-5, 11, None}, PickCase{-1, 9, None}, PickCase{-1, 13, None},
                             // Exit: 12..15 by -6..-3.
                             PickCase{13, -5, Exit}, PickCase{13, -3, Exit}, PickCase{15, -6, Exit},
                             PickCase{12, -7, None}, PickCase{16, -4, None},
                             // About: -3..-1 by -6..-4, narrower and shorter.
                             PickCase{-2, -5, About}, PickCase{-3, -6, About},
                             PickCase{-1, -4, About}, PickCase{-4, -5, None},
                             PickCase{-2, -3, None}, PickCase{0, -5, None},
                             // Demo: 12..15 by 10..12.
                             PickCase{13, 11, Demo}, PickCase{12, 10, Demo}, PickCase{15, 12, Demo},
                             PickCase{11, 11, None}, PickCase{15, 13, None}));

TEST_F(RulesTest, EveryPressRedrawsOnce) {
    harness.startProgram();
    // A copy, so the press cannot change what it is compared with.
    const GameState before = state();
    const int64_t paintsBefore = platform().paintCount();
    harness.pressAt(0, 0);
    EXPECT_EQ(platform().paintCount(), paintsBefore + 1);
    EXPECT_EQ(boardBlocks(), blocksOf(before.Board));
    EXPECT_EQ(state().FigureY, before.FigureY);
}

TEST_F(RulesTest, ExitBallClosesTheMainWindow) {
    harness.startProgram();
    harness.pressAt(ExitBallX, ExitBallY);
    EXPECT_TRUE(platform().mainWindowClosed());
}

TEST_F(RulesTest, NewGameCommandDuringPlay) {
    harness.startProgram();
    platform().advance(2100);
    // Nonzero values and a block off the marker, so the zeros and the single block below can only
    // come from the command.
    state().Bonus = 6;
    state().MoveCount = 4;
    placeBlocks(state().Board, {{3, 3}});
    harness.pressAt(NewGameBallX, NewGameBallY);
    const GameState& s = state();
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 12}}));
    EXPECT_EQ(s.MarkerX, 10);
    EXPECT_EQ(s.MarkerY, 12);
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(s.MoveCount, 0);
    EXPECT_EQ(s.Bonus, 0);
    EXPECT_EQ(s.GameSeconds, 2);
    EXPECT_EQ(blocksOf(s.Figure).size(), 4u);
    // A full period from the press at 2100, not the rest of the running one.
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 2350);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerSec));
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
    // The seconds played are neither cleared nor counted on, as TimerSec stays stopped.
    platform().advance(5000);
    EXPECT_EQ(state().GameSeconds, 2);
}

TEST_F(RulesTest, AboutHoldsTheFigureWhileTheClockRuns) {
    startWithShape(3);
    platform().advance(100);
    platform().onAboutDialog = [&] {
        EXPECT_FALSE(platform().isRunning(GameTimer::Timer1));
        platform().advance(2000);
    };
    harness.pressAt(AboutBallX, AboutBallY);
    EXPECT_EQ(platform().dialogs(), std::vector<std::string>{"about"});
    // Still the spawn row: the step due at 250 fell within the dialog.
    EXPECT_EQ(state().FigureY, 17);
    EXPECT_EQ(state().GameSeconds, 2);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 2100 + 250);
}

}  // namespace
}  // namespace kuvaro

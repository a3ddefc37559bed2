/*
 * Drives a game to its end through a collision on a figure's first step, then checks what the
 * player is shown and what the next game starts from. The fixture prepares the collision, and a
 * test sets it off by moving the fake clock or pressing a key. Handlers hooked to the dialogs look
 * at the state while the end is still in progress. The reset comes after the results dialog, so
 * that dialog still sees the old bonus and seconds, while checks made after the triggering call
 * see the new game.
 */
#include "RulesFixture.h"

namespace kuvaro {
namespace {

// The first figure of the program, a line of four over column 12, meets a
// block put right under it: a collision on its very first step.
class EndOfGameTest : public RulesTest {
protected:
    void SetUp() override {
        startWithShape(3);
        // The figure starts at FigureY 17 with its lowest block in row 18, so its first step would
        // enter (12, 17). The block at (3, 3) is out of its way and is there to show that the old
        // board is cleared.
        placeBlocks(state().Board, {{12, 17}, {3, 3}});
        state().MoveCount = 7;
        state().Bonus = 5;
    }
};

TEST_F(EndOfGameTest, CollisionOnTheFirstStepEndsTheGame) {
    platform().advance(250);
    EXPECT_EQ(platform().messages(),
              std::vector<std::string>{"Game Stopt! You recive 5 bonus. Press OK for contune"});
    EXPECT_EQ(platform().dialogs(), (std::vector<std::string>{"message", "name", "results"}));
    // Nothing of the figure that collided reaches the new board.
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{12, 12}}));
    const GameState& s = state();
    EXPECT_EQ(s.MarkerX, 12);
    EXPECT_EQ(s.MarkerY, 12);
    EXPECT_TRUE(blocksOf(s.Figure).empty());
    // The emptied figure waits at (38, 38) until the next Timer1 tick spawns a new one.
    EXPECT_EQ(s.FigureX, 38);
    EXPECT_EQ(s.FigureY, 38);
    EXPECT_EQ(s.Bonus, 0);
    EXPECT_EQ(s.GameSeconds, 0);
    EXPECT_EQ(s.MoveCount, 0);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 500);
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerDemoSec));
}

// The tick at 500 ms only spawns the figure. The tick at 750 ms makes its first step, from row 2
// to row 3, and meets nothing, so the three dialogs stay the only ones.
TEST_F(EndOfGameTest, NextGameStartsByItselfOneStepLater) {
    platform().advance(500);
    EXPECT_EQ(state().SpawnSide, 2);
    EXPECT_EQ(state().FigureX, 10);
    EXPECT_EQ(state().FigureY, 2);
    EXPECT_EQ(blocksOf(state().Figure).size(), 4u);
    platform().advance(250);
    EXPECT_EQ(state().FigureY, 3);
    EXPECT_EQ(platform().dialogs().size(), 3u);
}

TEST_F(EndOfGameTest, DialogsSeeTheEndedGameWhileTheClockRuns) {
    int32_t bonusSeen = -1, secondsSeen = -1;
    // The player reads the message for three seconds; the figure stands still.
    platform().onMessage = [&] {
        // The message stays open from 250 to 3250 ms, so TimerSec ticks at 1000, 2000 and 3000 ms,
        // which gives the 3 seconds the results dialog must see.
        platform().advance(3000);
        EXPECT_EQ(state().FigureY, 17);
        EXPECT_FALSE(platform().isRunning(GameTimer::Timer1));
    };
    platform().onNameDialog = [&] {
        state().PlayerName = "Ann";
        state().PendingRecordName = "Ann";
    };
    platform().onResultsDialog = [&] {
        bonusSeen = state().Bonus;
        secondsSeen = state().GameSeconds;
    };
    platform().advance(250);
    EXPECT_EQ(bonusSeen, 5);
    EXPECT_EQ(secondsSeen, 3);
    EXPECT_EQ(state().PendingRecordName, "Ann");
    EXPECT_EQ(state().GameSeconds, 0);
    // Timer1 restarts when the dialogs have closed.
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 3250 + 250);
}

struct BonusCase {
    int32_t bonus;
    const char* message;
    bool asksName;
};

void PrintTo(const BonusCase& c, std::ostream* out) {
    *out << "bonus " << c.bonus;
}

// The inherited SetUp runs first, so the collision is ready in each case and only the bonus of 5
// is replaced.
class EndMessageTest : public EndOfGameTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(EndMessageTest, MessageCarriesTheBonusAndNameDialogNeedsOne) {
    state().Bonus = GetParam().bonus;
    platform().advance(250);
    EXPECT_EQ(platform().messages(), std::vector<std::string>{GetParam().message});
    const std::vector<std::string> expected =
        GetParam().asksName ? std::vector<std::string>{"message", "name", "results"}
                            : std::vector<std::string>{"message", "results"};
    EXPECT_EQ(platform().dialogs(), expected);
}

// The values lie on both sides of the limit: a bonus of 1 is enough to ask for a name, while 0 and
// a negative bonus go straight from the message to the results.
INSTANTIATE_TEST_SUITE_P(
    Bonuses, EndMessageTest,
    ::testing::Values(BonusCase{0, "Game Stopt! You recive 0 bonus. Press OK for contune", false},
                      BonusCase{1, "Game Stopt! You recive 1 bonus. Press OK for contune", true},
                      BonusCase{-3, "Game Stopt! You recive -3 bonus. Press OK for contune",
                                false}));

// The first step brings the lowest block from row 18 to row 17, and the second would enter (12,
// 16). With one step already made, the same kind of collision lands the figure and leaves the
// bonus alone.
TEST_F(EndOfGameTest, CollisionOnTheSecondStepIsAnOrdinaryLanding) {
    state().Board.set(12, 17, 0);
    placeBlocks(state().Board, {{12, 16}});
    platform().advance(500);
    EXPECT_TRUE(platform().dialogs().empty());
    EXPECT_EQ(state().Bonus, 5);
    EXPECT_EQ(state().FigureX, 38);
}

TEST_F(EndOfGameTest, ShiftBeforeTheFirstStepCanEndTheGame) {
    // Back to a clear path; a block beside it is shifted into the way.
    state().Board.set(12, 17, 0);
    placeBlocks(state().Board, {{11, 17}});
    // The key first shifts the pile one cell right, which takes (11, 17) to (12, 17), and then
    // forces the figure's step at once, without any clock time passing.
    game().FormKeyDown(VK_RIGHT);
    EXPECT_EQ(platform().dialogs().size(), 3u);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{12, 12}}));
}

TEST_F(EndOfGameTest, GameBegunByTheNewGameCommandKeepsItsClockReading) {
    platform().advance(240);
    // At 240 ms the first step is still 10 ms away, so the block can be taken out before the
    // figure meets it.
    state().Board.set(12, 17, 0);
    platform().advance(2000);  // GameSeconds 2
    harness.pressAt(NewGameBallX, NewGameBallY);
    const int32_t secondsAtCommand = state().GameSeconds;
    // Block the new figure's first step, whatever its side and shape.
    for (const Cell& c : figureBlocksOnBoard(state()))
        state().Board.set(c.x + state().FigureDX, c.y + state().FigureDY, 1);
    int32_t secondsSeen = -1;
    platform().onResultsDialog = [&] { secondsSeen = state().GameSeconds; };
    // Long enough for the new figure's first step, yet the clock only goes from 2240 to 2540 ms,
    // so no further second is counted before the results open.
    platform().advance(300);
    EXPECT_EQ(secondsSeen, secondsAtCommand);
    EXPECT_EQ(secondsAtCommand, 2);
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
}

}  // namespace
}  // namespace kuvaro

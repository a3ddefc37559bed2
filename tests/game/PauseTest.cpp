// The player's pause over simulated time: by key, by leaving the program, and
// how keys and ball commands end it.
#include <array>
#include <optional>

#include "RulesFixture.h"

namespace kuvaro {
namespace {

using enum GameTimer;

// The first figure, a line of four, flies down over column 12. At 1.1 s it
// is still well above the marker's block, the clock shows 1 and the figure's
// next step is due at 1250.
constexpr int64_t PlayedMs = 1100;

class PauseTest : public RulesTest {
protected:
    void SetUp() override {
        startWithShape(3);
        platform().advance(PlayedMs);
    }
    void press(uint16_t key, bool control = false) {
        game().MainWindowKeyDown(key, control, false);
    }
    void autoRepeat(uint16_t key) { game().MainWindowKeyDown(key, false, true); }
    bool anyTimerRunning() {
        return platform().isRunning(Timer1) || platform().isRunning(TimerSec) ||
               platform().isRunning(TimerDemoSec);
    }
};

TEST_F(PauseTest, ThePKeyActsAsAnyKeyThenStopsTheFigureAndTheClock) {
    const int64_t paints = platform().paintCount();
    press(VK_P);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    // The key's own frame, then one with the sign.
    EXPECT_EQ(platform().paintCount(), paints + 2);
}

TEST_F(PauseTest, NoTickArrivesWhilePaused) {
    press(VK_PAUSE);
    const int64_t steps = platform().tickCount(Timer1);
    const int64_t seconds = platform().tickCount(TimerSec);
    const int32_t figureY = state().FigureY;
    platform().advance(60'000);
    EXPECT_EQ(platform().tickCount(Timer1), steps);
    EXPECT_EQ(platform().tickCount(TimerSec), seconds);
    EXPECT_EQ(state().FigureY, figureY);
    EXPECT_EQ(state().GameSeconds, 1);
}

TEST_F(PauseTest, AResumeGivesTheFigureAndTheClockFullNewPeriods) {
    press(VK_P);
    platform().advance(10'000);
    press(VK_P);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(platform().nextTickAt(Timer1), 11'100 + 250);
    EXPECT_EQ(platform().nextTickAt(TimerSec), 11'100 + 1000);
    EXPECT_FALSE(platform().isRunning(TimerDemoSec));
    // The clock counts only the seconds played.
    platform().advance(1000);
    EXPECT_EQ(state().GameSeconds, 2);
}

struct ResumeCase {
    const char* name;
    uint16_t key;
    int32_t markerX;  // after the key; 12 where the pile stays
    bool turned;      // the figure turned a quarter
};

void PrintTo(const ResumeCase& c, std::ostream* out) {
    *out << c.name;
}

class ResumeKeyTest : public PauseTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeKeyTest, TheNextKeyResumesAndIsThenHandledAsUsual) {
    const ResumeCase& c = GetParam();
    press(VK_P);
    platform().advance(3000);
    const std::vector<Cell> figure = blocksOf(state().Figure);
    press(c.key);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(state().MarkerX, c.markerX);
    EXPECT_EQ(blocksOf(state().Figure) != figure, c.turned);
    EXPECT_EQ(platform().nextTickAt(Timer1), 4100 + 250);
    EXPECT_TRUE(platform().isRunning(TimerSec));
}

INSTANTIATE_TEST_SUITE_P(Keys, ResumeKeyTest,
                         ::testing::Values(ResumeCase{"POnlyResumes", VK_P, 12, false},
                                           ResumeCase{"PauseOnlyResumes", VK_PAUSE, 12, false},
                                           ResumeCase{"LeftArrowShifts", VK_LEFT, 11, false},
                                           ResumeCase{"SpaceTurns", VK_SPACE, 12, true},
                                           ResumeCase{"EscapeOnlyResumes", 27, 12, false},
                                           ResumeCase{"LetterOnlyResumes", 'A', 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, AHeldPauseKeyDoesNotFlicker) {
    press(VK_P);
    autoRepeat(VK_P);
    autoRepeat(VK_P);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    press(VK_P);
    autoRepeat(VK_P);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(platform().isRunning(Timer1));
}

// After the new-game command the clock stands still until the game ends; a
// pause must not start it.
TEST_F(PauseTest, TheClockStoppedByANewGameStaysStopped) {
    harness.pressAt(NewGameBallX, NewGameBallY);
    press(VK_P);
    platform().advance(5000);
    press(VK_P);
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_FALSE(platform().isRunning(TimerSec));
    platform().advance(5000);
    EXPECT_EQ(state().GameSeconds, 1);
}

TEST_F(PauseTest, PDuringTheDemoEndsItAndPausesTheGame) {
    harness.pressAt(DemoBallX, DemoBallY);
    platform().advance(3000);
    press(VK_P);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    // Resumed, the game goes on with the clock the demo's end started.
    press(VK_P);
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_TRUE(platform().isRunning(TimerSec));
    EXPECT_FALSE(platform().isRunning(TimerDemoSec));
}

TEST_F(PauseTest, APressBesideTheBallsKeepsThePauseAndRedraws) {
    press(VK_P);
    const int64_t paints = platform().paintCount();
    harness.pressAt(0, 0);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    EXPECT_EQ(platform().paintCount(), paints + 1);
}

// What a key or a command leaves behind, to compare one course of events with
// another; the times are those still to wait.
struct Outcome {
    std::vector<Cell> board;
    std::vector<Cell> figure;
    Cell marker;
    int32_t StepCount, MoveCount, Bonus, GameSeconds;
    bool DemoMode, Paused;
    std::array<std::optional<int64_t>, 3> waits;
    int64_t paints;
    std::vector<std::string> dialogs;
    bool closed;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "marker " << o.marker << ", " << o.board.size() << " blocks, StepCount " << o.StepCount
        << ", Bonus " << o.Bonus << ", GameSeconds " << o.GameSeconds << ", DemoMode " << o.DemoMode
        << ", Paused " << o.Paused << ", waits";
    for (const auto& wait : o.waits)
        out << " " << (wait ? std::to_string(*wait) : "-");
    out << ", paints " << o.paints << ", dialogs " << o.dialogs.size() << ", closed " << o.closed;
    return out;
}

// The program of PauseTest, run to the same moment; what happens next is
// recorded from there.
struct Course {
    Course() {
        h.platform.queueRandom({3});
        h.startProgram();
        h.platform.advance(PlayedMs);
    }
    void startRecord() { h.platform.clearRecords(); }
    Outcome outcome() {
        const GameState& s = h.state();
        Outcome o{blocksOf(s.Board),
                  blocksOf(s.Figure),
                  {s.MarkerX, s.MarkerY},
                  s.StepCount,
                  s.MoveCount,
                  s.Bonus,
                  s.GameSeconds,
                  s.DemoMode,
                  s.Paused,
                  {},
                  h.platform.paintCount(),
                  h.platform.dialogs(),
                  h.platform.mainWindowClosed()};
        for (const GameTimer timer : {Timer1, TimerSec, TimerDemoSec}) {
            if (const auto due = h.platform.nextTickAt(timer)) {
                o.waits[static_cast<size_t>(timer)] = *due - h.platform.now();
            }
        }
        return o;
    }
    GameHarness h;
};

struct CommandCase {
    const char* name;
    int32_t pickX, pickY;
    // Frames the command asks for beyond its own when it ends a pause: the
    // About dialog opens over a frame without the sign.
    int64_t framesToEndAPause = 0;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr CommandCase NewGame{"NewGame", NewGameBallX, NewGameBallY};
constexpr CommandCase About{"About", AboutBallX, AboutBallY, 1};
constexpr CommandCase Exit{"Exit", ExitBallX, ExitBallY};
constexpr CommandCase Demo{"Demo", DemoBallX, DemoBallY};

class CommandDuringPauseTest : public ::testing::TestWithParam<CommandCase> {};

// Paused by P and left for a while, a ball command does just what it does
// after any other key: the pause is over first. The clock's second, begun
// afresh by the resume, is the one thing that differs, so it is left out.
TEST_P(CommandDuringPauseTest, EndsThePauseThenRunsAsUsual) {
    Course played, paused;
    played.h.game.MainWindowKeyDown('A', false, false);
    played.startRecord();
    played.h.pressAt(GetParam().pickX, GetParam().pickY);

    paused.h.game.MainWindowKeyDown(VK_P, false, false);
    paused.h.platform.advance(4000);
    paused.startRecord();
    paused.h.pressAt(GetParam().pickX, GetParam().pickY);

    Outcome expected = played.outcome();
    Outcome seen = paused.outcome();
    expected.waits[static_cast<size_t>(TimerSec)].reset();
    seen.waits[static_cast<size_t>(TimerSec)].reset();
    expected.paints += GetParam().framesToEndAPause;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(paused.h.platform.isRunning(TimerSec), played.h.platform.isRunning(TimerSec));
}

INSTANTIATE_TEST_SUITE_P(Balls, CommandDuringPauseTest,
                         ::testing::Values(NewGame, About, Exit, Demo),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortcutCase {
    const char* name;
    uint16_t key;
    bool control;
    std::optional<CommandCase> ball;  // the ball whose press the key matches
};

void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

// A shortcut is FormKeyDown and then exactly a press on its ball; any other
// key with or without Ctrl is FormKeyDown alone.
TEST_P(ShortcutTest, RunsFormKeyDownThenItsBallsCommand) {
    const ShortcutCase& c = GetParam();
    Course byKey, byHand;
    byKey.startRecord();
    byKey.h.game.MainWindowKeyDown(c.key, c.control, false);
    byHand.startRecord();
    byHand.h.game.FormKeyDown(c.key);
    if (c.ball) byHand.h.pressAt(c.ball->pickX, c.ball->pickY);
    EXPECT_EQ(byKey.outcome(), byHand.outcome());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(ShortcutCase{"CtrlN", VK_N, true, NewGame},
                      ShortcutCase{"F1", VK_F1, false, About},
                      ShortcutCase{"CtrlF1", VK_F1, true, About},
                      ShortcutCase{"CtrlQ", VK_Q, true, Exit},
                      ShortcutCase{"NAlone", VK_N, false, std::nullopt},
                      ShortcutCase{"QAlone", VK_Q, false, std::nullopt},
                      ShortcutCase{"CtrlDHasNoCommand", 'D', true, std::nullopt},
                      ShortcutCase{"EscapeHasNoCommand", 27, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, AShortcutDuringAPauseEndsItAndRunsItsCommand) {
    press(VK_P);
    press(VK_N, true);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(boardBlocks(), (std::vector<Cell>{{10, 12}}));
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_FALSE(platform().isRunning(TimerSec));
}

TEST_F(PauseTest, LeavingTheProgramPausesTheGame) {
    const int64_t paints = platform().paintCount();
    game().ApplicationInactive();
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    EXPECT_EQ(platform().paintCount(), paints + 1);
    platform().advance(30'000);
    EXPECT_EQ(state().GameSeconds, 1);
    // Coming back changes nothing by itself; the next key plays on.
    press(VK_RIGHT);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_TRUE(platform().isRunning(TimerSec));
}

// Leaving the program during a pause keeps the pause as it was: the timers it
// holds are still the ones to start again.
TEST_F(PauseTest, LeavingTheProgramWhilePausedKeepsWhatThePauseHolds) {
    press(VK_P);
    game().ApplicationInactive();
    press(VK_P);
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_TRUE(platform().isRunning(TimerSec));
}

TEST_F(PauseTest, TheDemoNeverPausesByItself) {
    harness.pressAt(DemoBallX, DemoBallY);
    platform().advance(1300);
    game().ApplicationInactive();
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(platform().isRunning(Timer1));
    EXPECT_TRUE(platform().isRunning(TimerDemoSec));
    platform().advance(1300);
    EXPECT_EQ(state().DemoStep, 3);
}

// The About ball ends the pause as F1 does: the board under the dialog is
// the game as it stands, without the sign, while the clock runs on.
TEST_F(PauseTest, TheAboutBallOpensItsDialogOverTheBoardWithoutTheSign) {
    for (const bool byKey : {false, true}) {
        press(VK_P);
        std::optional<FramePicture> underTheDialog;
        platform().onAboutDialog = [&] {
            underTheDialog = platform().lastPicture();
            platform().advance(2000);
        };
        if (byKey) {
            press(VK_F1);
        } else {
            harness.pressAt(AboutBallX, AboutBallY);
        }
        ASSERT_TRUE(underTheDialog) << byKey;
        EXPECT_FALSE(underTheDialog->Paused) << byKey;
        EXPECT_EQ(underTheDialog->FigureY, state().FigureY) << byKey;
        EXPECT_TRUE(platform().isRunning(TimerSec)) << byKey;
    }
    EXPECT_EQ(state().GameSeconds, 5);
}

// The game's own dialogs never pause it: the About dialog keeps the clock
// running and gives the figure its timer back when it closes.
TEST_F(PauseTest, LeavingTheProgramFromTheAboutDialogDoesNotPause) {
    platform().onAboutDialog = [&] {
        game().ApplicationInactive();
        platform().advance(3000);
    };
    harness.pressAt(AboutBallX, AboutBallY);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(state().GameSeconds, 4);
    EXPECT_EQ(platform().nextTickAt(Timer1), 4100 + 250);
    EXPECT_TRUE(platform().isRunning(TimerSec));
}

// Neither do the end of a game's message, name and results dialogs: the next
// game starts by itself when they close.
TEST_F(RulesTest, LeavingTheProgramAtTheEndOfAGameDoesNotPause) {
    startWithShape(3);
    placeBlocks(state().Board, {{12, 17}});
    state().Bonus = 1;
    const auto leave = [&] {
        game().ApplicationInactive();
        platform().advance(1000);
    };
    platform().onMessage = leave;
    platform().onNameDialog = leave;
    platform().onResultsDialog = leave;
    platform().advance(250);
    EXPECT_EQ(platform().dialogs(), (std::vector<std::string>{"message", "name", "results"}));
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(platform().nextTickAt(Timer1), 3250 + 250);
    EXPECT_TRUE(platform().isRunning(TimerSec));
    // Outside the dialogs the automatic pause works again.
    game().ApplicationInactive();
    EXPECT_TRUE(state().Paused);
}

}  // namespace
}  // namespace kuvaro

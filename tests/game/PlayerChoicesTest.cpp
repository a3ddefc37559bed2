// The player's choice keys on the simulated clock: M, S, G, H, F11 and Escape
// act after the key's own handling and leave a pause as it is; the notice of M
// stands for a second, the first start's hint for five.
#include "RulesFixture.h"

namespace kuvaro {
namespace {

class PlayerChoicesTest : public RulesTest {
protected:
    void SetUp() override { harness.startProgram(); }
    void press(uint16_t key, bool autoRepeat = false) {
        game().MainWindowKeyDown(key, false, autoRepeat);
    }
    bool gameTimersStopped() {
        return !platform().isRunning(GameTimer::Timer1) &&
               !platform().isRunning(GameTimer::TimerSec);
    }
};

TEST_F(PlayerChoicesTest, MTurnsTheSoundOffAfterTheKeysOwnHandling) {
    platform().advance(100);
    const int64_t paints = platform().paintCount();
    press(VK_M);
    EXPECT_FALSE(platform().choices().SoundOn);
    EXPECT_FALSE(game().choices().SoundOn);
    // As any key: Timer1 starts a fresh period and the frame is redrawn.
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 350);
    EXPECT_EQ(platform().paintCount(), paints + 1);

    press(VK_M);
    EXPECT_TRUE(platform().choices().SoundOn);
    EXPECT_EQ(platform().choiceChanges(), 2);
}

TEST_F(PlayerChoicesTest, TheSoundNoticeStandsForASecondFromTheLastPress) {
    press(VK_M);
    EXPECT_EQ(platform().notice(), Notice::SoundOff);
    platform().advance(600);
    press(VK_M);
    EXPECT_EQ(platform().notice(), Notice::SoundOn);
    platform().advance(999);
    EXPECT_EQ(platform().notice(), Notice::SoundOn);
    platform().advance(1);
    EXPECT_EQ(platform().notice(), Notice::None);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerNotice));
}

TEST_F(PlayerChoicesTest, AHeldKeyChangesItsChoiceOnce) {
    press(VK_S);
    press(VK_S, true);
    press(VK_S, true);
    EXPECT_TRUE(platform().choices().ScoreShown);
    EXPECT_EQ(platform().choiceChanges(), 1);
}

TEST_F(PlayerChoicesTest, SShowsAndHidesTheScore) {
    press(VK_S);
    EXPECT_TRUE(platform().choices().ScoreShown);
    EXPECT_TRUE(platform().choices().SoundOn);
    press(VK_S);
    EXPECT_FALSE(platform().choices().ScoreShown);
    EXPECT_EQ(platform().notice(), Notice::None);
}

TEST_F(PlayerChoicesTest, GShowsAndHidesTheGuide) {
    press(VK_G);
    EXPECT_TRUE(platform().choices().GuideShown);
    EXPECT_FALSE(platform().choices().ScoreShown);
    press(VK_G, true);
    EXPECT_TRUE(game().choices().GuideShown);
    press(VK_G);
    EXPECT_FALSE(platform().choices().GuideShown);
    EXPECT_EQ(platform().choiceChanges(), 2);
}

// H opens "How to play" over a game paused as P pauses it; closed, the game
// plays on with full new periods, as after P and a key.
TEST_F(PlayerChoicesTest, HPausesTheGameWhileHowToPlayIsOpen) {
    platform().advance(100);
    bool pausedWhileOpen = false;
    bool signWhileOpen = false;
    platform().onHowToPlay = [&] {
        pausedWhileOpen = state().Paused && gameTimersStopped();
        signWhileOpen = platform().lastPicture().Paused;
        platform().advance(5000);
    };
    press(VK_H);
    EXPECT_EQ(platform().dialogs(), (std::vector<std::string>{"how to play"}));
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(signWhileOpen);
    EXPECT_FALSE(state().Paused);
    EXPECT_FALSE(platform().lastPicture().Paused);
    EXPECT_EQ(state().GameSeconds, 0);
    EXPECT_EQ(platform().nextTickAt(GameTimer::Timer1), 5100 + 250);
    EXPECT_EQ(platform().nextTickAt(GameTimer::TimerSec), 5100 + 1000);
}

// Opened from the pause sign, it gives the pause back as it found it.
TEST_F(PlayerChoicesTest, HFromAPauseKeepsThePause) {
    press(VK_P);
    const int64_t paints = platform().paintCount();
    press(VK_H);
    EXPECT_EQ(platform().dialogs().size(), 1u);
    EXPECT_TRUE(state().Paused);
    EXPECT_TRUE(gameTimersStopped());
    EXPECT_EQ(platform().paintCount(), paints);
    press(VK_H, true);
    EXPECT_EQ(platform().dialogs().size(), 1u) << "a held H opened it again";
}

TEST_F(PlayerChoicesTest, HEndsTheDemoAsAnyKey) {
    harness.pressAt(DemoBallX, DemoBallY);
    press(VK_H);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
}

TEST_F(PlayerChoicesTest, TheFirstHintStandsForFiveSeconds) {
    game().ShowFirstHint();
    EXPECT_EQ(platform().notice(), Notice::FirstHint);
    platform().advance(4999);
    EXPECT_EQ(platform().notice(), Notice::FirstHint);
    platform().advance(1);
    EXPECT_EQ(platform().notice(), Notice::None);
    EXPECT_FALSE(platform().isRunning(GameTimer::TimerNotice));
}

TEST_F(PlayerChoicesTest, MDuringTheHintShowsItsOwnNoticeForASecond) {
    game().ShowFirstHint();
    platform().advance(2000);
    press(VK_M);
    EXPECT_EQ(platform().notice(), Notice::SoundOff);
    platform().advance(1000);
    EXPECT_EQ(platform().notice(), Notice::None);
}

TEST_F(PlayerChoicesTest, F11TogglesFullScreenAndEscapeLeavesIt) {
    press(VK_F11);
    EXPECT_TRUE(platform().isFullScreen());
    press(VK_F11);
    EXPECT_FALSE(platform().isFullScreen());
    press(VK_F11);
    press(VK_ESCAPE);
    EXPECT_FALSE(platform().isFullScreen());
    EXPECT_EQ(platform().choiceChanges(), 0);  // full screen is not remembered
}

// While paused the choice keys act alone: the game stays paused and the
// frame is not drawn again. The notice still goes after its second.
TEST_F(PlayerChoicesTest, ChoiceKeysLeaveAPauseAsItIs) {
    press(VK_P);
    ASSERT_TRUE(state().Paused);
    const int64_t paints = platform().paintCount();
    for (const uint16_t key : {VK_M, VK_S, VK_G, VK_F11, VK_ESCAPE}) {
        press(key);
        EXPECT_TRUE(state().Paused) << key;
        EXPECT_TRUE(gameTimersStopped()) << key;
    }
    EXPECT_EQ(platform().paintCount(), paints);
    EXPECT_FALSE(platform().choices().SoundOn);
    EXPECT_TRUE(platform().choices().ScoreShown);
    EXPECT_TRUE(platform().choices().GuideShown);
    EXPECT_FALSE(platform().isFullScreen());
    platform().advance(1000);
    EXPECT_EQ(platform().notice(), Notice::None);
    EXPECT_TRUE(state().Paused);
}

// Out of full screen, Escape is a key like any other: it ends a pause.
TEST_F(PlayerChoicesTest, EscapeOutOfFullScreenIsJustAKey) {
    press(VK_P);
    press(VK_ESCAPE);
    EXPECT_FALSE(state().Paused);
    EXPECT_FALSE(platform().isFullScreen());
}

// The window system may end full screen without the game (its own key, a
// move to another workspace): the keys then go by the window as it is.
TEST_F(PlayerChoicesTest, FullScreenEndedByTheWindowSystemIsNoLongerFullScreen) {
    press(VK_F11);
    platform().showFullScreen(false);
    press(VK_P);
    press(VK_ESCAPE);
    EXPECT_FALSE(state().Paused) << "Escape was taken as leaving full screen";
    press(VK_F11);
    EXPECT_TRUE(platform().isFullScreen()) << "F11 did not enter at the first press";
}

TEST_F(PlayerChoicesTest, MEndsTheDemoAsAnyKeyThenTurnsTheSoundOff) {
    harness.pressAt(DemoBallX, DemoBallY);
    ASSERT_TRUE(state().DemoMode);
    press(VK_M);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_FALSE(platform().choices().SoundOn);
}

}  // namespace
}  // namespace kuvaro

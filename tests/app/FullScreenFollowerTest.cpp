// Full screen kept in step between the player's keys and the window system,
// without a display: the window system is played by the test, answering each
// request when it likes, or changing the state by itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/window/FullScreenFollower.h"
#include "app/window/KeyRepeats.h"

namespace kuvaro {
namespace {

// The window system as the follower sees it: the requests it was sent, the
// places restored and whether an answer is awaited.
struct PlayedWindowSystem {
    std::vector<bool> asked;
    bool requestOpen = false;
    bool requestsOverlapped = false;
    int placesRestored = 0;
    bool waiting = false;
    FullScreenFollower follower{{[this](bool fullScreen) {
                                     requestsOverlapped |= requestOpen;
                                     requestOpen = true;
                                     asked.push_back(fullScreen);
                                 },
                                 [this] { ++placesRestored; },
                                 [this](bool wait) { waiting = wait; }}};

    // Answers the open request, and the one that answer sends, and so on, as
    // a window manager does.
    void answerAll() {
        while (requestOpen) {
            requestOpen = false;
            follower.windowSystemTold(asked.back());
        }
    }
};

struct StormCase {
    int presses;
    bool fullScreenAfter;
};

void PrintTo(const StormCase& c, std::ostream* out) {
    *out << c.presses << " presses";
}

class F11StormTest : public ::testing::TestWithParam<StormCase> {};

// Presses come faster than the window system answers: one request at a time
// goes out, and the state at the end is the one the count gives.
TEST_P(F11StormTest, EndsInTheStateTheCountGives) {
    PlayedWindowSystem system;
    for (int press = 0; press < GetParam().presses; ++press) {
        system.follower.playerWants(!system.follower.fullScreen());
        // The window system answers now and then, in the midst of the presses.
        if (press % 7 == 3) system.answerAll();
    }
    system.answerAll();
    EXPECT_EQ(system.follower.fullScreen(), GetParam().fullScreenAfter);
    ASSERT_FALSE(system.asked.empty());
    EXPECT_EQ(system.asked.back(), GetParam().fullScreenAfter);
    EXPECT_EQ(system.follower.settledWindowed(), !GetParam().fullScreenAfter);
    EXPECT_FALSE(system.requestsOverlapped) << "one request at a time";
    EXPECT_FALSE(system.waiting);
}

INSTANTIATE_TEST_SUITE_P(Presses, F11StormTest,
                         ::testing::Values(StormCase{1, true}, StormCase{2, false},
                                           StormCase{10, false}, StormCase{11, true},
                                           StormCase{100, false}, StormCase{101, true}));

TEST(FullScreenFollowerTest, TheWindowSystemsOwnFullScreenIsFollowedAndLeftByTheKey) {
    PlayedWindowSystem system;
    system.follower.windowSystemTold(true);  // its own command
    EXPECT_TRUE(system.follower.fullScreen());
    EXPECT_TRUE(system.asked.empty()) << "nothing is asked back";
    EXPECT_FALSE(system.follower.settledWindowed());

    system.follower.playerWants(false);  // Escape
    EXPECT_EQ(system.asked, std::vector<bool>{false});
    system.answerAll();
    EXPECT_FALSE(system.follower.fullScreen());
    EXPECT_EQ(system.placesRestored, 1) << "back to its own size and place";
    EXPECT_TRUE(system.follower.settledWindowed());
}

TEST(FullScreenFollowerTest, TheWindowSystemEndingFullScreenGivesTheWindowItsPlace) {
    PlayedWindowSystem system;
    system.follower.playerWants(true);
    system.answerAll();
    system.follower.windowSystemTold(false);
    EXPECT_FALSE(system.follower.fullScreen());
    EXPECT_EQ(system.placesRestored, 1);
    EXPECT_EQ(system.asked, std::vector<bool>{true});
}

// While a change is made a window system may report a passing state: the
// answer is still awaited, and nothing is taken for the window system's own.
TEST(FullScreenFollowerTest, APassingStateIsNoAnswer) {
    PlayedWindowSystem system;
    system.follower.playerWants(true);
    system.follower.windowSystemTold(true);
    system.follower.playerWants(false);
    system.follower.windowSystemTold(true);  // passing: still full screen
    EXPECT_TRUE(system.waiting);
    EXPECT_FALSE(system.follower.fullScreen());
    system.follower.windowSystemTold(false);
    EXPECT_FALSE(system.waiting);
    EXPECT_EQ(system.asked, (std::vector<bool>{true, false}));
}

// A desktop without full screen never answers: after asking once more, the
// game waits for the next key, which asks again; an answer that comes late
// after all is followed.
TEST(FullScreenFollowerTest, AnUnansweredRequestWaitsForTheNextKey) {
    PlayedWindowSystem system;
    system.follower.playerWants(true);
    system.follower.answerOverdue();
    EXPECT_EQ(system.asked, (std::vector<bool>{true, true})) << "asked once more";
    system.follower.answerOverdue();
    system.follower.playerWants(false);
    system.follower.playerWants(true);
    EXPECT_EQ(system.asked, (std::vector<bool>{true, true, true}));
    system.follower.answerOverdue();
    system.follower.answerOverdue();
    system.follower.windowSystemTold(true);
    EXPECT_TRUE(system.follower.fullScreen());
    EXPECT_EQ(system.asked.size(), 4u);
}

// A request dropped by the compositor is answered when asked once more.
TEST(FullScreenFollowerTest, ADroppedRequestIsAnsweredWhenAskedAgain) {
    PlayedWindowSystem system;
    system.follower.playerWants(true);
    system.answerAll();
    system.follower.playerWants(false);
    system.follower.answerOverdue();
    system.follower.windowSystemTold(false);
    EXPECT_FALSE(system.follower.fullScreen());
    EXPECT_EQ(system.asked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(system.placesRestored, 1);
}

struct RepeatCase {
    const char* name;
    // Each press: key, reported as a repeat, time; and whether it is a held
    // key's repeat.
    struct Press {
        int key;
        bool reported;
        uint64_t at;
        bool held;
    };
    std::vector<Press> presses;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyRepeatsTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(KeyRepeatsTest, TellsAHeldKeyFromFastPresses) {
    KeyRepeats repeats;
    for (const RepeatCase::Press& press : GetParam().presses)
        EXPECT_EQ(repeats.heldRepeat(press.key, press.reported, press.at), press.held)
            << "press at " << press.at;
}

constexpr int F11 = 1;
constexpr int Left = 2;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRepeatsTest,
    ::testing::Values(
        RepeatCase{"HeldKeyRepeatsAfterItsDelay",
                   {{F11, false, 1000, false}, {F11, true, 1500, true}, {F11, true, 1540, true}}},
        RepeatCase{"PressesSentWithNoDelayAreEachAPress",
                   {{F11, false, 1000, false},
                    {F11, true, 1000, false},
                    {F11, true, 1000, false},
                    {F11, true, 1001, false}}},
        RepeatCase{"AShortRepeatDelayStillCounts",
                   {{F11, false, 0, false}, {F11, true, 200, true}}},
        RepeatCase{"EachKeyHasItsOwnPress",
                   {{F11, false, 0, false},
                    {Left, false, 300, false},
                    {Left, true, 300, false},
                    {Left, true, 960, true}}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kuvaro

// The gamepad on the rules' side: every control reaches the rules as its key,
// the left stick counts only outside its dead zone, and a held direction
// repeats on the virtual clock like a held key, until it is let go or its pad
// is unplugged.
#include <optional>
#include <ostream>
#include <vector>

#include "RulesFixture.h"
#include "game/StickDirection.h"

namespace kuvaro {

std::ostream& operator<<(std::ostream& out, PadControl control) {
    return out << "control " << static_cast<int>(control);
}

namespace {

using Kind = PadKeyEvent::Kind;

// What the rules saw of the game after a press, for comparing a pad's
// control with its key.
struct Seen {
    std::vector<Cell> board;
    std::vector<Cell> figure;
    Cell marker;
    int32_t moveCount;
    bool paused;
    bool demo;
    PlayerChoices choices;
    Notice notice;
    std::vector<std::string> dialogs;
    bool timer1Running;
    bool operator==(const Seen&) const = default;
};

Seen SeenIn(GameHarness& h) {
    return {blocksOf(h.state().Board),
            blocksOf(h.state().Figure),
            {h.state().MarkerX, h.state().MarkerY},
            h.state().MoveCount,
            h.state().Paused,
            h.state().DemoMode,
            h.game.choices(),
            h.platform.notice(),
            h.platform.dialogs(),
            h.platform.isRunning(GameTimer::Timer1)};
}

// Two games alike: one played from the keyboard, one from a pad.
struct TwinGames {
    TwinGames() {
        for (GameHarness* h : {&keyboard, &pad}) {
            h->platform.queueRandom({3});
            h->startProgram();
            h->platform.advance(600);
        }
    }
    GameHarness keyboard;
    GameHarness pad;
};

struct ControlCase {
    PadControl control;
    uint16_t key;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.control << " as key " << c.key;
}

class PadControlTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(PadControlTest, ReachesTheRulesAsItsKeyDoes) {
    EXPECT_EQ(KeyOfPadControl(GetParam().control), GetParam().key);
    TwinGames games;
    games.keyboard.game.MainWindowKeyDown(GetParam().key, false, false);
    games.pad.game.gamepad().controlDown(7, GetParam().control);
    EXPECT_TRUE(SeenIn(games.pad) == SeenIn(games.keyboard));
    // And again, as a second press of its key: a pause ends, a choice goes back.
    games.pad.game.gamepad().controlUp(7, GetParam().control);
    games.keyboard.game.MainWindowKeyDown(GetParam().key, false, false);
    games.pad.game.gamepad().controlDown(7, GetParam().control);
    EXPECT_TRUE(SeenIn(games.pad) == SeenIn(games.keyboard));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, PadControlTest,
    ::testing::Values(
        ControlCase{PadControl::DPadLeft, VK_LEFT}, ControlCase{PadControl::DPadUp, VK_UP},
        ControlCase{PadControl::DPadRight, VK_RIGHT}, ControlCase{PadControl::DPadDown, VK_DOWN},
        ControlCase{PadControl::StickLeft, VK_LEFT}, ControlCase{PadControl::StickUp, VK_UP},
        ControlCase{PadControl::StickRight, VK_RIGHT}, ControlCase{PadControl::StickDown, VK_DOWN},
        ControlCase{PadControl::A, VK_SPACE}, ControlCase{PadControl::Start, VK_P},
        ControlCase{PadControl::Y, VK_G}, ControlCase{PadControl::X, VK_S},
        ControlCase{PadControl::B, VK_M}, ControlCase{PadControl::Back, VK_H},
        // A button the layout leaves free is a key the game has no use for.
        ControlCase{PadControl::LeftShoulder, 0}, ControlCase{PadControl::RightStick, 0}));

TEST(PadLayoutTest, EveryControlOfTheLayoutIsListedOnce) {
    for (std::size_t i = 0; i < PadLayout.size(); ++i) {
        for (std::size_t j = i + 1; j < PadLayout.size(); ++j)
            EXPECT_NE(PadLayout[i].control, PadLayout[j].control) << PadLayout[i].name;
    }
}

// A pad's presses, repeats and releases as they come, with their times.
class PadRepeatTest : public RulesTest {
protected:
    struct Heard {
        int64_t at;
        int32_t pad;
        PadControl control;
        Kind kind;
        bool operator==(const Heard&) const = default;
    };

    void SetUp() override {
        startWithShape(3);
        platform().advance(100);
        start_ = platform().now();
        game().gamepad().setReceiver([this](const PadKeyEvent& event) {
            heard_.push_back({platform().now() - start_, event.pad, event.control, event.kind});
            game().PadKeyDown(event);
        });
    }
    GamepadKeys& pads() { return game().gamepad(); }
    std::vector<int64_t> timesOf(int32_t pad, Kind kind) const {
        std::vector<int64_t> times;
        for (const Heard& h : heard_) {
            if (h.pad == pad && h.kind == kind) times.push_back(h.at);
        }
        return times;
    }
    void advanceTo(int64_t ms) { platform().advance(start_ + ms - platform().now()); }
    bool repeatTimerRuns() { return platform().isRunning(GameTimer::TimerPadRepeat); }

    int64_t start_ = 0;
    std::vector<Heard> heard_;
};

TEST_F(PadRepeatTest, AHeldDirectionRepeatsAfterAFirstDelayAtASteadyRate) {
    state().Board.clear();
    resetToMarker(state(), {12, 12});
    pads().controlDown(1, PadControl::DPadLeft);
    advanceTo(720);
    pads().controlUp(1, PadControl::DPadLeft);
    advanceTo(2000);
    EXPECT_EQ(timesOf(1, Kind::Press), (std::vector<int64_t>{0}));
    EXPECT_EQ(timesOf(1, Kind::Repeat), (std::vector<int64_t>{250, 350, 450, 550, 650}));
    EXPECT_EQ(timesOf(1, Kind::Release), (std::vector<int64_t>{720}));
    // Each repeat shifted the pile as a held arrow's auto-repeat does.
    EXPECT_EQ(state().MarkerX, 12 - 6);
    EXPECT_FALSE(repeatTimerRuns()) << "nothing held, nothing ticks";
}

TEST_F(PadRepeatTest, ATapDoesNotRepeat) {
    pads().controlDown(1, PadControl::StickUp);
    advanceTo(240);
    pads().controlUp(1, PadControl::StickUp);
    advanceTo(1000);
    EXPECT_TRUE(timesOf(1, Kind::Repeat).empty());
}

TEST_F(PadRepeatTest, ButtonsDoNotRepeatAndNothingTicksWithoutADirection) {
    EXPECT_FALSE(repeatTimerRuns());
    for (const PadControl button : {PadControl::A, PadControl::Start, PadControl::B})
        pads().controlDown(1, button);
    EXPECT_FALSE(repeatTimerRuns());
    advanceTo(3000);
    EXPECT_TRUE(timesOf(1, Kind::Repeat).empty());
}

// The repeat reaches the rules as the keyboard's auto-repeat: a held pause
// button would not flicker the pause, and a held arrow's repeat behaves so.
TEST_F(PadRepeatTest, RepeatsReachTheRulesMarkedAsAutoRepeats) {
    std::vector<bool> repeats;
    pads().setReceiver([&](const PadKeyEvent& event) {
        if (event.kind != Kind::Release) repeats.push_back(event.kind == Kind::Repeat);
    });
    pads().controlDown(1, PadControl::DPadRight);
    advanceTo(360);
    EXPECT_EQ(repeats, (std::vector<bool>{false, true, true}));
}

TEST_F(PadRepeatTest, AButtonPressedMeanwhileLeavesTheRepeatGoing) {
    pads().controlDown(1, PadControl::DPadLeft);
    advanceTo(300);
    pads().controlDown(1, PadControl::A);
    pads().controlUp(1, PadControl::A);
    advanceTo(460);
    EXPECT_EQ(timesOf(1, Kind::Repeat), (std::vector<int64_t>{250, 350, 450}));
}

// A roll of the thumb: the latest direction repeats, and the one still held
// takes over when it is let go, after a first delay of its own.
TEST_F(PadRepeatTest, TheLatestDirectionHeldRepeats) {
    pads().controlDown(1, PadControl::DPadRight);
    advanceTo(300);
    pads().controlDown(1, PadControl::DPadDown);
    advanceTo(600);
    pads().controlUp(1, PadControl::DPadDown);
    advanceTo(900);
    std::vector<Heard> repeats;
    for (const Heard& h : heard_) {
        if (h.kind == Kind::Repeat) repeats.push_back(h);
    }
    EXPECT_EQ(repeats, (std::vector<Heard>{{250, 1, PadControl::DPadRight, Kind::Repeat},
                                           {550, 1, PadControl::DPadDown, Kind::Repeat},
                                           {850, 1, PadControl::DPadRight, Kind::Repeat}}));
}

TEST_F(PadRepeatTest, AnUnpluggedPadLetsGoOfEverythingAndStopsRepeating) {
    pads().controlDown(1, PadControl::DPadLeft);
    pads().controlDown(1, PadControl::A);
    advanceTo(400);
    pads().padRemoved(1);
    EXPECT_FALSE(repeatTimerRuns());
    advanceTo(3000);
    EXPECT_EQ(timesOf(1, Kind::Repeat), (std::vector<int64_t>{250, 350}));
    EXPECT_EQ(timesOf(1, Kind::Release), (std::vector<int64_t>{400, 400}));
    // The same number, plugged in again, starts afresh.
    pads().controlDown(1, PadControl::DPadLeft);
    advanceTo(3250);
    EXPECT_EQ(timesOf(1, Kind::Repeat).back(), 3250);
}

TEST_F(PadRepeatTest, TwoPadsRepeatEachItsOwnDirection) {
    pads().controlDown(1, PadControl::DPadLeft);
    advanceTo(120);
    pads().controlDown(2, PadControl::StickRight);
    pads().controlDown(2, PadControl::A);
    advanceTo(560);
    EXPECT_EQ(timesOf(1, Kind::Repeat), (std::vector<int64_t>{250, 350, 450, 550}));
    // The second keeps the beat the first set going: its first repeat comes
    // on the fifth tick after its press, less than one tick short of 250 ms.
    EXPECT_EQ(timesOf(2, Kind::Repeat), (std::vector<int64_t>{350, 450, 550}));
    pads().controlUp(1, PadControl::DPadLeft);
    advanceTo(800);
    EXPECT_EQ(timesOf(2, Kind::Repeat), (std::vector<int64_t>{350, 450, 550, 650, 750}));
    EXPECT_EQ(timesOf(1, Kind::Repeat).size(), 4u);
}

// More pads than the repeat follows still play; only their repeats are lost.
TEST_F(PadRepeatTest, PadsBeyondTheOnesFollowedStillPlay) {
    for (int32_t pad = 0; pad <= static_cast<int32_t>(GamepadKeys::PadCapacity); ++pad)
        pads().controlDown(pad, PadControl::A);
    EXPECT_EQ(heard_.size(), GamepadKeys::PadCapacity + 1);
}

TEST_F(PadRepeatTest, AReleaseWithoutItsPressIsNotPassedOn) {
    pads().controlUp(4, PadControl::DPadUp);
    pads().padRemoved(4);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(PadRepeatTest, AnyButtonEndsTheDemoAsAKeyDoes) {
    harness.pressAt(DemoBallX, DemoBallY);
    ASSERT_TRUE(state().DemoMode);
    pads().controlDown(1, PadControl::RightShoulder);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_TRUE(platform().isRunning(GameTimer::TimerSec));
}

struct StickCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> moves;
    std::optional<PadControl> direction;  // after the last move
};

void PrintTo(const StickCase& c, std::ostream* out) {
    *out << c.name;
}

class StickDirectionTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickDirectionTest, PointsOnlyOutsideItsDeadZone) {
    StickDirection stick;
    for (const auto& [x, y] : GetParam().moves)
        stick.moveTo(x, y);
    EXPECT_EQ(stick.direction(), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StickDirectionTest,
    ::testing::Values(
        StickCase{"AtRest", {{0, 0}}, std::nullopt},
        StickCase{"DriftingNearTheMiddle", {{3000, -2500}, {-4000, 5000}}, std::nullopt},
        StickCase{"JustShortOfHalfWay", {{16383, 0}}, std::nullopt},
        StickCase{"HalfWayRight", {{16384, 0}}, PadControl::StickRight},
        StickCase{"AllTheWayLeft", {{-32768, 0}}, PadControl::StickLeft},
        StickCase{"UpIsTowardNegativeY", {{0, -20000}}, PadControl::StickUp},
        StickCase{"Down", {{0, 32767}}, PadControl::StickDown},
        StickCase{"AslantAlongTheFurtherAxis", {{20000, 25000}}, PadControl::StickDown},
        StickCase{"HeldOnTheWayBack", {{20000, 0}, {12288, 0}}, PadControl::StickRight},
        StickCase{"LetGoInsideThreeEighths", {{20000, 0}, {12287, 0}}, std::nullopt},
        StickCase{"HeldWhileTheOtherAxisStaysShort",
                  {{20000, 0}, {20000, 16000}},
                  PadControl::StickRight},
        StickCase{"TheOtherAxisTakesOverPushedFurther",
                  {{20000, 0}, {18000, -21000}},
                  PadControl::StickUp},
        StickCase{"FlickedAcross", {{20000, 0}, {-20000, 0}}, PadControl::StickLeft}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kuvaro

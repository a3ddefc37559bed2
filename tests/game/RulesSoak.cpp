// Random play for a million figure steps: keys, menu balls, dialogs held open
// while the clock runs. After every event the state must still be sound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "GameHarness.h"
#include "game/Keys.h"

namespace kuvaro {
namespace {

constexpr int64_t RequiredSteps = 1'000'000;

bool inRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

template <int Columns, int Rows>
bool holdsOnlyZeroAndOne(const CellGrid<Columns, Rows>& grid) {
    int32_t stray = 0;
    for (int32_t x = 0; x < Columns; ++x) {
        for (int32_t y = 0; y < Rows; ++y)
            stray |= grid.at(x, y) & ~1;
    }
    return stray == 0;
}

// What a sound state looks like: every cell of Board, BoardBackup and Figure
// 0 or 1, SpawnSide -1..3, the figure moving at most one cell per step on
// each axis. This file is built optimised (see CMakeLists.txt), so checking
// all 10,338 cells after every event stays cheap even in sanitizer builds.
class SoundnessCheck {
public:
    static const char* fault(const GameState& s) {
        if (!inRange(s.SpawnSide, -1, 3)) return "SpawnSide";
        if (!inRange(s.FigureDX, -1, 1) || !inRange(s.FigureDY, -1, 1)) return "figure motion";
        if (!holdsOnlyZeroAndOne(s.Figure)) return "Figure cell";
        if (!holdsOnlyZeroAndOne(s.Board)) return "Board cell";
        if (!holdsOnlyZeroAndOne(s.BoardBackup)) return "BoardBackup cell";
        return nullptr;
    }
};

TEST(RulesSoakCheck, FindsABadCellAnywhere) {
    GameState s;
    EXPECT_EQ(SoundnessCheck::fault(s), nullptr);
    s.Board.set(50, 100, 2);
    EXPECT_STREQ(SoundnessCheck::fault(s), "Board cell");
    s.Board.set(50, 100, 0);
    s.BoardBackup.set(0, 0, -1);
    EXPECT_STREQ(SoundnessCheck::fault(s), "BoardBackup cell");
    s.BoardBackup.set(0, 0, 0);
    s.Figure.set(5, 5, 3);
    EXPECT_STREQ(SoundnessCheck::fault(s), "Figure cell");
    s.Figure.set(5, 5, 0);
    s.SpawnSide = 4;
    EXPECT_STREQ(SoundnessCheck::fault(s), "SpawnSide");
    s.SpawnSide = 0;
    s.FigureDY = 2;
    EXPECT_STREQ(SoundnessCheck::fault(s), "figure motion");
}

// Drives one game with random input.
class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : random_(seed) {
        harness_.platform.seedRandom(seed + 1);
        harness_.platform.onMessage = [this] { holdDialog(3000); };
        harness_.platform.onNameDialog = [this] { confirmNameSometimes(); };
        harness_.platform.onResultsDialog = [this] { holdDialog(1500); };
        harness_.platform.onAboutDialog = [this] { holdDialog(8000); };
        harness_.startProgram();
    }

    void playOneEvent() {
        const int32_t bonusBefore = harness_.state().Bonus;
        playRandomEvent();
        if (harness_.state().Bonus > bonusBefore) ++bonusRises_;
    }

    // Steps made by the timer; each accepted shift forces one more.
    int64_t figureSteps() const { return harness_.platform.tickCount(GameTimer::Timer1); }
    int64_t keyPresses() const { return keyPresses_; }
    int64_t demoSteps() const { return harness_.platform.tickCount(GameTimer::TimerDemoSec); }
    int64_t bonusRises() const { return bonusRises_; }
    int64_t gamesEnded() const { return gamesEnded_; }
    const GameState& state() { return harness_.state(); }
    void forgetRecords() { harness_.platform.clearRecords(); }

private:
    void playRandomEvent() {
        if (quietEvents_ > 0) {
            --quietEvents_;
            harness_.platform.advance(upTo(1300));
            return;
        }
        const int32_t roll = upTo(1000);
        if (roll < 560) {
            harness_.platform.advance(upTo(700));
        } else if (roll < 960) {
            ++keyPresses_;
            harness_.game.FormKeyDown(randomKey());
        } else if (roll < 995) {
            pressRandomBall();
        } else {
            // Let the figures fly a while untouched.
            quietEvents_ = 5 + upTo(40);
        }
    }

    int32_t upTo(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random_); }

    uint16_t randomKey() {
        static constexpr uint16_t Keys[] = {VK_LEFT, VK_UP,    VK_RIGHT, VK_DOWN,  VK_LEFT,
                                            VK_UP,   VK_RIGHT, VK_DOWN,  VK_SPACE, VK_SPACE,
                                            13,      65,       0,        65535};
        return Keys[upTo(std::size(Keys))];
    }

    void pressRandomBall() {
        struct Pick {
            int32_t x, y;
        };
        static constexpr Pick Picks[] = {{NewGameBallX, NewGameBallY}, {DemoBallX, DemoBallY},
                                         {DemoBallX, DemoBallY},       {AboutBallX, AboutBallY},
                                         {ExitBallX, ExitBallY},       {4, 4}};
        const Pick pick = Picks[upTo(std::size(Picks))];
        harness_.pressAt(pick.x, pick.y);
        // Often watch the demo for whole cycles before touching a key.
        if (pick.x == DemoBallX && pick.y == DemoBallY && upTo(2) == 0) quietEvents_ = 5 + upTo(40);
    }

    // The player reads the dialog while the other timers tick on.
    void holdDialog(int32_t longest) {
        if (harness_.platform.dialogs().back() == "message") ++gamesEnded_;
        if (upTo(2) == 0) harness_.platform.advance(upTo(longest));
    }

    void confirmNameSometimes() {
        if (upTo(2) == 0) {
            harness_.state().PlayerName = "Soak";
            harness_.state().PendingRecordName = "Soak";
        }
    }

    GameHarness harness_;
    std::mt19937 random_;
    int32_t quietEvents_ = 0;
    int64_t keyPresses_ = 0;
    int64_t bonusRises_ = 0;
    int64_t gamesEnded_ = 0;
};

TEST(RulesSoak, MillionStepsOfRandomPlayKeepTheStateSound) {
    constexpr uint32_t Seed = 20240611;
    const auto started = std::chrono::steady_clock::now();
    RandomPlayer player(Seed);
    int64_t events = 0;
    while (player.figureSteps() < RequiredSteps) {
        player.playOneEvent();
        ++events;
        const char* fault = SoundnessCheck::fault(player.state());
        ASSERT_EQ(fault, nullptr) << "unsound " << fault << " after event " << events << " (seed "
                                  << Seed << ")";
        if (events % 1024 == 0) player.forgetRecords();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "RulesSoak: %lld figure steps, %lld key presses, %lld demo script steps, %lld bonus "
        "rises, %lld games ended, %lld events, %.1f s\n",
        static_cast<long long>(player.figureSteps()), static_cast<long long>(player.keyPresses()),
        static_cast<long long>(player.demoSteps()), static_cast<long long>(player.bonusRises()),
        static_cast<long long>(player.gamesEnded()), static_cast<long long>(events), seconds);
}

}  // namespace
}  // namespace kuvaro

// Random play for a million figure steps: keys, menu balls, dialogs held open
// while the clock runs. After every event the state must still be sound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "Boards.h"
#include "GameHarness.h"
#include "game/Keys.h"

namespace kuvaro {
namespace {

constexpr int64_t RequiredSteps = 1'000'000;
// Cells beyond the hot window change rarely (landings far out, the demo's
// figures off the board), so the whole grids are checked every so often.
constexpr int64_t FullCheckEvery = 64;

bool inRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// What a sound state looks like: every cell 0 or 1, SpawnSide -1..3, the
// figure moving at most one cell per step on each axis.
class SoundnessCheck {
public:
    // Cheap: the counters, the figure, and the board where play happens.
    static const char* quickFault(const GameState& s) {
        if (!inRange(s.SpawnSide, -1, 3)) return "SpawnSide";
        if (!inRange(s.FigureDX, -1, 1) || !inRange(s.FigureDY, -1, 1)) return "figure motion";
        if (!holdsOnlyZeroAndOne(s.Figure)) return "Figure cell";
        if (!hotWindowSound(s.Board)) return "Board cell near the play area";
        if (!hotWindowSound(s.BoardBackup)) return "BoardBackup cell near the play area";
        return nullptr;
    }

    static const char* fullFault(const GameState& s) {
        if (const char* fault = quickFault(s)) return fault;
        if (!holdsOnlyZeroAndOne(s.Board)) return "Board cell";
        if (!holdsOnlyZeroAndOne(s.BoardBackup)) return "BoardBackup cell";
        return nullptr;
    }

private:
    // The play area and the margin that landings, collapses and relocations
    // reach while the marker is on the board.
    static bool hotWindowSound(const BoardGrid& grid) {
        int32_t bad = 0;
        for (int32_t x = 0; x <= 26; ++x) {
            for (int32_t y = 0; y <= 32; ++y)
                bad |= grid.at(x, y) & ~1;
        }
        return bad == 0;
    }
};

TEST(RulesSoakCheck, FindsABadCellAnywhere) {
    GameState s;
    EXPECT_EQ(SoundnessCheck::fullFault(s), nullptr);
    s.Board.set(50, 100, 2);
    EXPECT_NE(SoundnessCheck::fullFault(s), nullptr);
    s.Board.set(50, 100, 0);
    s.BoardBackup.set(0, 0, -1);
    EXPECT_NE(SoundnessCheck::quickFault(s), nullptr);
    s.BoardBackup.set(0, 0, 0);
    s.Figure.set(5, 5, 3);
    EXPECT_NE(SoundnessCheck::quickFault(s), nullptr);
    s.Figure.set(5, 5, 0);
    s.FigureDY = 2;
    EXPECT_NE(SoundnessCheck::quickFault(s), nullptr);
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
        if (quietEvents_ > 0) {
            --quietEvents_;
            harness_.platform.advance(upTo(1300));
            return;
        }
        const int32_t roll = upTo(1000);
        if (roll < 560) {
            harness_.platform.advance(upTo(700));
        } else if (roll < 960) {
            harness_.game.FormKeyDown(randomKey());
        } else if (roll < 995) {
            pressRandomBall();
        } else {
            // Let a demo run whole cycles now and then.
            quietEvents_ = 5 + upTo(40);
        }
    }

    int64_t figureSteps() const {
        return harness_.platform.tickCount(GameTimer::Timer1) + forcedSteps_;
    }
    int64_t gamesEnded() const { return gamesEnded_; }
    const GameState& state() { return harness_.state(); }
    void forgetRecords() { harness_.platform.clearRecords(); }

private:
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
    int64_t forcedSteps_ = 0;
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
        const bool full = events % FullCheckEvery == 0;
        const char* fault = full ? SoundnessCheck::fullFault(player.state())
                                 : SoundnessCheck::quickFault(player.state());
        ASSERT_EQ(fault, nullptr) << "unsound " << fault << " after event " << events << " (seed "
                                  << Seed << ")";
        if (full) player.forgetRecords();
    }
    ASSERT_EQ(SoundnessCheck::fullFault(player.state()), nullptr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("RulesSoak: %lld figure steps in %lld events, %lld games ended, %.1f s\n",
                static_cast<long long>(player.figureSteps()), static_cast<long long>(events),
                static_cast<long long>(player.gamesEnded()), seconds);
}

}  // namespace
}  // namespace kuvaro

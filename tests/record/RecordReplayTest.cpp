// Random play through the window's own paths (keys as the window reads them,
// the player's own keys, gamepads, ball presses, the program losing focus,
// the dialogs' nested loops), recorded, written to a replay file, read back
// and played through fresh rules: every frame and the outcome are the same.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "game/Game.h"
#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"

namespace kuvaro {
namespace {

GameRecord ThroughReplayFile(const GameRecord& record) {
    const std::vector<uint8_t> bytes = ReplayFileBytes(record);
    ReplayReading reading = ReadReplayBytes(bytes.data(), bytes.size());
    EXPECT_EQ(reading.refusal, ReplayRefusal::None);
    return reading.record ? std::move(*reading.record) : GameRecord{};
}

TEST(RecordReplay, RandomPlayGivesTheSameFramesAndOutcomeThroughAReplayFile) {
    int games = 0;
    int gamesOver = 0;
    int named = 0;
    std::map<GameEnd, int> ends;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        for (const FilmedGame& filmed : PlayAtRandom(seed, 1000)) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", game " + std::to_string(games));
            ++games;
            gamesOver += filmed.record.Outcome.End == GameEnd::GameOver ? 1 : 0;
            named += filmed.record.Outcome.Name.empty() ? 0 : 1;
            ++ends[filmed.record.Outcome.End];
            const GameRecord loaded = ThroughReplayFile(filmed.record);
            std::vector<FramePicture> frames;
            Replay replay(loaded);
            replay.onPicture([&](const FramePicture& picture) {
                if (!replay.gameEnded()) frames.push_back(picture);
            });
            replay.playToEnd();
            ASSERT_FALSE(replay.failure()) << replay.failure()->reason;
            EXPECT_EQ(replay.outcome(), filmed.record.Outcome);
            ASSERT_EQ(frames.size(), filmed.frames.size());
            for (std::size_t i = 0; i < frames.size(); ++i)
                ASSERT_TRUE(frames[i] == filmed.frames[i]) << "frame " << i;
            EXPECT_FALSE(CheckRecord(loaded).failure);
        }
    }
    // The scripts reach every way a game ends, many games that end by
    // themselves, and names given at the end.
    EXPECT_GT(games, 10);
    EXPECT_GT(gamesOver, 3);
    EXPECT_GT(ends[GameEnd::NewGame], 0);
    EXPECT_GT(ends[GameEnd::Unfinished], 0);
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace kuvaro

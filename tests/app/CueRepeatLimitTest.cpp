// A held key's repeats are heard as distinct ticks, not a buzz: a cue asked
// for again within 110 ms of its last start is left out; presses made one by
// one, and different cues, are all heard.
#include <gtest/gtest.h>

#include "app/sound/CueRepeatLimit.h"

namespace kuvaro {
namespace {

using Clock = CueRepeatLimit::Clock;
using std::chrono::milliseconds;

// How many of the presses, every `gap` for a second, are heard.
int heardInASecond(milliseconds gap) {
    CueRepeatLimit limit;
    const Clock::time_point start{};
    int heard = 0;
    for (milliseconds at{0}; at < milliseconds(1000); at += gap)
        heard += limit.letThrough(Cue::ShiftMade, start + at) ? 1 : 0;
    return heard;
}

struct RepeatCase {
    const char* what;
    int gapMs;
    int heardPerSecond;
};

class HeldKeyTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(HeldKeyTest, IsHeardAtMostNineTimesASecond) {
    EXPECT_EQ(heardInASecond(milliseconds(GetParam().gapMs)), GetParam().heardPerSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Repeats, HeldKeyTest,
    ::testing::Values(RepeatCase{"auto_repeat_25_a_second", 40, 9},  // 0, 120, ... 960 ms
                      RepeatCase{"auto_repeat_30_a_second", 33, 8},
                      RepeatCase{"taps_8_a_second", 125, 8}, RepeatCase{"taps_5_a_second", 200, 5}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.what; });

TEST(CueRepeatLimitTest, DifferentCuesDoNotHoldEachOtherBack) {
    CueRepeatLimit limit;
    const Clock::time_point now{};
    EXPECT_TRUE(limit.letThrough(Cue::ShiftMade, now));
    EXPECT_TRUE(limit.letThrough(Cue::Turn, now));
    EXPECT_TRUE(limit.letThrough(Cue::Landing, now + milliseconds(1)));
    EXPECT_FALSE(limit.letThrough(Cue::ShiftMade, now + milliseconds(40)));
    EXPECT_TRUE(limit.letThrough(Cue::ShiftMade, now + milliseconds(110)));
}

}  // namespace
}  // namespace kuvaro

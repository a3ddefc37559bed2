/*
 * Checks the millisecond count of the time of day and the range, coverage and repeatability of the
 * random draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/RandomGenerator.h"

namespace kuvaro {
namespace {

TEST(TimeOfDaySeed, CountsMillisecondsSinceMidnight) {
    EXPECT_EQ(timeOfDayMilliseconds(0, 0, 0, 0), 0);
    // 1:02:03.004 is 3723 seconds and 4 milliseconds, so 3,723,004.
    EXPECT_EQ(timeOfDayMilliseconds(1, 2, 3, 4), ((1 * 60 + 2) * 60 + 3) * 1000 + 4);
    // The last millisecond of a day, one short of 86,400,000.
    EXPECT_EQ(timeOfDayMilliseconds(23, 59, 59, 999), 86'399'999);
}

TEST(TimeOfDaySeed, ClockReadingLiesWithinOneDay) {
    const int32_t now = timeOfDayMilliseconds();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, 86'400'000);
}

TEST(RandomGenerator, DrawsEveryValueOfTheRangeAndNoOther) {
    RandomGenerator generator(7);
    std::set<int32_t> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const int32_t value = generator.Random(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
    }
    // The fixed seed makes this repeatable: 1000 draws either cover 0 to 9 on each run or on none.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(RandomGenerator, EmptyRangesGiveZero) {
    RandomGenerator generator(7);
    // A range of one holds only 0; zero and negative ranges give the same.
    EXPECT_EQ(generator.Random(1), 0);
    EXPECT_EQ(generator.Random(0), 0);
    EXPECT_EQ(generator.Random(-5), 0);
}

TEST(RandomGenerator, SameSeedGivesSameSequence) {
    RandomGenerator first(42), second(42);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(first.Random(6), second.Random(6));
}

}  // namespace
}  // namespace kuvaro

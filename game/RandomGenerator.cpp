/*
 * Turns the local wall-clock time into a seed for the engine, from which the bounded draws are
 * then taken.
 */
#include "RandomGenerator.h"

#include <chrono>
#include <ctime>

namespace kuvaro {

int32_t timeOfDayMilliseconds(int32_t hours, int32_t minutes, int32_t seconds,
                              int32_t milliseconds) {
    // The last millisecond of a day gives 86399999, well inside int32_t.
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

int32_t timeOfDayMilliseconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    const auto sinceEpoch = now.time_since_epoch();
    // Both casts truncate, so the difference is the part within the second: 12.345 s gives 12345 -
    // 12000 = 345.
    const auto pastSecond =
        duration_cast<milliseconds>(sinceEpoch) - duration_cast<seconds>(sinceEpoch);
    return timeOfDayMilliseconds(local.tm_hour, local.tm_min, local.tm_sec,
                                 static_cast<int32_t>(pastSecond.count()));
}

RandomGenerator::RandomGenerator() : engine_(static_cast<uint32_t>(timeOfDayMilliseconds())) {}

int32_t RandomGenerator::Random(int32_t n) {
    if (n <= 0) return 0;
    // Both bounds are inclusive, hence n - 1: Random(6) draws 0..5.
    std::uniform_int_distribution<int32_t> draw(0, n - 1);
    return draw(engine_);
}

}  // namespace kuvaro

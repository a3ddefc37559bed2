/*
 * Turns steady clock times into fractional milliseconds and reduces samples to their median.
 */
#include "BenchClock.h"

#include <algorithm>
#include <stdexcept>

namespace kuvaro {

double millisecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double millisecondsSinceEpoch(BenchClock::time_point when) {
    return std::chrono::duration<double, std::milli>(when.time_since_epoch()).count();
}

double median(std::vector<double> samples) {
    if (samples.empty()) throw std::invalid_argument("median of no samples");
    std::sort(samples.begin(), samples.end());
    // With four samples middle is 2, so sorted samples 1 and 2 are averaged; with five, sample 2
    // is returned.
    const std::size_t middle = samples.size() / 2;
    if (samples.size() % 2 == 1) return samples[middle];
    return (samples[middle - 1] + samples[middle]) / 2.0;
}

}  // namespace kuvaro

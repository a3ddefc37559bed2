#pragma once

#include <chrono>
#include <vector>

namespace kuvaro {

// steady_clock is CLOCK_MONOTONIC on Linux, shared by every process, so a
// child's time points can be compared with its parent's.
using BenchClock = std::chrono::steady_clock;

double millisecondsBetween(BenchClock::time_point from, BenchClock::time_point to);
double millisecondsSinceEpoch(BenchClock::time_point when);
// The middle sample (the mean of the two middle ones for an even count).
double median(std::vector<double> samples);

}  // namespace kuvaro

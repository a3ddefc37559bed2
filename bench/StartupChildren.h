#pragma once

#include "BenchClock.h"

namespace kuvaro {

// The bench runs itself once per start-up sample, in a fresh process:
//   kuvaro_bench --startup-child game <runtime dir>
//   kuvaro_bench --startup-child bare
// (and the step-by-step modes of StartupSteps.h).
// The child starts up, and at its first swapped frame prints one line
//   first-swap <ms since main was entered> <steady clock at the swap, ms>
// and exits with status 0.
inline constexpr char StartupChildFlag[] = "--startup-child";
inline constexpr char GameChildMode[] = "game";
inline constexpr char BareChildMode[] = "bare";
inline constexpr char FirstSwapTag[] = "first-swap";

bool isStartupChild(int argc, char** argv);
int runStartupChild(int argc, char** argv, BenchClock::time_point mainEntry);

}  // namespace kuvaro

#pragma once

#include <QString>

#include "BenchClock.h"

namespace kuvaro {

// The bench runs its start-up program (kuvaro_bench_startup, which like the
// game is not linked with the audio server's library) once per start-up
// sample, in a fresh process:
//   kuvaro_bench_startup --startup-child game <runtime dir>
//   kuvaro_bench_startup --startup-child same-frame <runtime dir>
//   kuvaro_bench_startup --startup-child bare
// (and the step-by-step modes of StartupSteps.h).
// The child starts up, and at its first swapped frame prints one line
//   first-swap <ms since main was entered> <steady clock at the swap, ms>
// and exits with status 0.
inline constexpr char StartupChildFlag[] = "--startup-child";
inline constexpr char GameChildMode[] = "game";
inline constexpr char BareChildMode[] = "bare";
inline constexpr char SameFrameChildMode[] = "same-frame";
inline constexpr char FirstSwapTag[] = "first-swap";

// The start-up program, which the bench spawns.
QString startupChildProgram();

bool isStartupChild(int argc, char** argv);
int runStartupChild(int argc, char** argv, BenchClock::time_point mainEntry);

}  // namespace kuvaro

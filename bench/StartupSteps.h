#pragma once

#include "BenchClock.h"

namespace kuvaro {

// Where the start-up time goes. The children go through the same steps as
// the game's and the bare window's start-up, one at a time, and print
//   step <ms> <what>
// for each; the parent prints the median of every step over a few children.
//   kuvaro_bench --startup-steps
inline constexpr char StartupStepsFlag[] = "--startup-steps";
inline constexpr char GameStepsMode[] = "game-steps";
inline constexpr char BareStepsMode[] = "bare-steps";
inline constexpr char SameFrameStepsMode[] = "same-frame-steps";

int runGameStepsChild(int argc, char** argv, BenchClock::time_point mainEntry,
                      const char* runtimeDir);
int runBareStepsChild(int argc, char** argv, BenchClock::time_point mainEntry);
int runSameFrameStepsChild(int argc, char** argv, BenchClock::time_point mainEntry,
                           const char* runtimeDir);

// Runs the step children and prints the medians.
void printStartupSteps(const char* runtimeDir);

}  // namespace kuvaro

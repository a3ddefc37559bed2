// kuvaro_bench_startup: the start-up children of kuvaro_bench, each run in a
// fresh process: the game, the same first frame without the game, and the
// bare window, timed to their first swapped frame or step by step
// (StartupChildren.h, StartupSteps.h).
#include <cstdio>
#include <exception>

#include "BenchClock.h"
#include "StartupChildren.h"

int main(int argc, char** argv) {
    const kuvaro::BenchClock::time_point mainEntry = kuvaro::BenchClock::now();
    if (!kuvaro::isStartupChild(argc, argv)) {
        std::fprintf(stderr, "usage: kuvaro_bench_startup --startup-child MODE [RUNTIME_DIR]\n");
        return 2;
    }
    try {
        return kuvaro::runStartupChild(argc, argv, mainEntry);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kuvaro_bench_startup: %s\n", error.what());
        return 1;
    }
}

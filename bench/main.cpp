// kuvaro_bench: the game's frame and start-up against bare OpenGL programs.
// Run it under a display; its last two lines are the two ratios. With
// --startup-steps it prints instead where the start-up time goes.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "BenchClock.h"
#include "BenchRuntimeDir.h"
#include "FrameBench.h"
#include "StartupBench.h"
#include "StartupChildren.h"
#include "StartupSteps.h"

namespace kuvaro {

namespace {

void printFrames(const FrameFigures& frames) {
    std::printf("renderer: %s, window %dx%d device pixels\n", qPrintable(frames.renderer),
                frames.deviceSize.width(), frames.deviceSize.height());
    std::printf("frame, game (FormPaint_, 400 pile blocks, figure of 4): median %.3f ms\n",
                frames.gameFrameMs);
    std::printf("frame, bare (400 x list 2, 4 x list 1, clear, swap):     median %.3f ms\n",
                frames.bareFrameMs);
    std::printf("  (%d interleaved rounds of %d frames each, glFinish in every round)\n",
                frames.rounds, frames.framesPerRound);
}

void printStartups(const StartupFigures& startups) {
    std::printf("start-up, game to its first swapped frame: median %.1f ms (%.1f ms from spawn)\n",
                startups.gameMs, startups.gameFromSpawnMs);
    std::printf("start-up, bare window to its first swap:   median %.1f ms (%.1f ms from spawn)\n",
                startups.bareMs, startups.bareFromSpawnMs);
    std::printf("  (%d fresh processes of each, interleaved; timed from main's entry)\n",
                startups.samplesEach);
}

bool wantsStartupSteps(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], StartupStepsFlag) == 0;
}

int runBench(int argc, char** argv) {
    QApplication application(argc, argv);
    const BenchRuntimeDir runtime;
    if (wantsStartupSteps(argc, argv)) {
        printStartupSteps(runtime.path().toLocal8Bit().constData());
        return 0;
    }
    const FrameFigures frames = measureFrames(runtime.path());
    printFrames(frames);
    const StartupFigures startups = measureStartups(runtime.path());
    printStartups(startups);
    std::printf("frame ratio: %.2f\n", frames.gameFrameMs / frames.bareFrameMs);
    std::printf("startup ratio: %.2f\n", startups.gameMs / startups.bareMs);
    return 0;
}

}  // namespace

}  // namespace kuvaro

int main(int argc, char** argv) {
    const kuvaro::BenchClock::time_point mainEntry = kuvaro::BenchClock::now();
    try {
        if (kuvaro::isStartupChild(argc, argv)) {
            return kuvaro::runStartupChild(argc, argv, mainEntry);
        }
        return kuvaro::runBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kuvaro_bench: %s\n", error.what());
        return 1;
    }
}

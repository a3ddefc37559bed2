// kuvaro_bench: the game's frame and start-up against bare OpenGL programs,
// and bursts of arrow presses with the frames drawn at once (as before) and
// paced to the window's updates. Run it under a display; its last lines are
// the ratios. With --startup-steps it prints instead where the start-up time
// goes; with --burst it runs the bursts alone, with --frames the frames, with
// --startup the start-ups and their ratios; with
// --sound it times the sound's onset alone (on the private audio server of
// tests/app/on_private_pulse.sh; without it the onset is not measured); with
// --idle-cpu [SECONDS [PROGRAM]] it measures the real program's CPU, paused
// and idle in play, with its sound on and off (on that server too); with
// --choices it times the saving of the player's choices alone; with --record
// the recording of games and the reading of their history, beside a frame.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "BenchClock.h"
#include "BenchRuntimeDir.h"
#include "BurstBench.h"
#include "ChoicesSaveBench.h"
#include "CueOnsetBench.h"
#include "FrameBench.h"
#include "GamepadBench.h"
#include "IdleCpuBench.h"
#include "RecordBench.h"
#include "StartupBench.h"
#include "StartupChildren.h"
#include "StartupSteps.h"

namespace kuvaro {

namespace {

constexpr const char* BurstFlag = "--burst";
constexpr const char* FramesFlag = "--frames";
constexpr const char* SoundFlag = "--sound";
constexpr const char* GamepadFlag = "--gamepad";
constexpr const char* IdleCpuFlag = "--idle-cpu";
constexpr const char* StartupFlag = "--startup";
// The length of the measurement when --idle-cpu is given without a number.
constexpr int IdleCpuSeconds = 60;
constexpr const char* ChoicesFlag = "--choices";
constexpr const char* RecordFlag = "--record";

void printFrames(const FrameFigures& frames) {
    std::printf("renderer: %s, window %dx%d device pixels\n", qPrintable(frames.renderer),
                frames.deviceSize.width(), frames.deviceSize.height());
    // The scene is described in the text here and not taken from the figures, so a change to the
    // measured board has to be made in these words too.
    std::printf("frame, game (FormPaint_, 400 pile blocks, figure of 4): median %.3f ms\n",
                frames.gameFrameMs);
    std::printf("frame, game with the score display shown:               median %.3f ms\n",
                frames.gameWithScoreMs);
    std::printf("frame, game with the landing guide shown:               median %.3f ms\n",
                frames.gameWithGuideMs);
    std::printf("frame, game with the high-contrast marker:              median %.3f ms\n",
                frames.gameWithMarkerMs);
    std::printf("frame, bare (400 x list 2, 4 x list 1, clear, swap):     median %.3f ms\n",
                frames.bareFrameMs);
    std::printf("  (%d interleaved rounds of %d frames each, glFinish in every round)\n",
                frames.rounds, frames.framesPerRound);
}

void printFrameRatios(const FrameFigures& frames) {
    // Game over bare: 1.5 ms against 0.5 ms prints 3.00.
    std::printf("frame ratio: %.2f\n", frames.gameFrameMs / frames.bareFrameMs);
    // The sign is printed as well, since noise can make the frame with the display come out the
    // faster one, as a negative cost. The percentage arrives ready made from the rounds and is not
    // worked out from the medians of printFrames, so the two need not agree exactly.
    std::printf("score display cost: %+.1f %% of the frame (median of the rounds' own ratios)\n",
                frames.scoreCostPercent);
    // Gives the guide's cost in two ways: the difference it makes to whole frames, and its drawing
    // timed alone. Alone, 0.02 ms beside a game frame of 2 ms prints 1.00 %.
    std::printf(
        "landing guide cost: %+.1f %% of the frame (median of the rounds' own ratios);"
        " drawn alone %.3f ms, %.2f %% of the frame\n",
        frames.guideCostPercent, frames.guideAloneMs,
        100.0 * frames.guideAloneMs / frames.gameFrameMs);
    std::printf(
        "high-contrast marker cost: %+.1f %% of the frame (median of the rounds' own ratios)\n",
        frames.markerCostPercent);
}

void printStartups(const StartupFigures& startups) {
    std::printf("start-up, game to its first swapped frame: median %.1f ms (%.1f ms from spawn)\n",
                startups.gameMs, startups.gameFromSpawnMs);
    std::printf("start-up, game with the sound off:         median %.1f ms\n",
                startups.gameSoundOffMs);
    std::printf(
        "start-up, same first frame without the game: median %.1f ms (%.1f ms from spawn)\n",
        startups.sameFrameMs, startups.sameFrameFromSpawnMs);
    std::printf("start-up, bare window to its first swap:   median %.1f ms (%.1f ms from spawn)\n",
                startups.bareMs, startups.bareFromSpawnMs);
    std::printf("  (%d fresh processes of each, interleaved; timed from main's entry)\n",
                startups.samplesEach);
}

// Sets the medians of the game against those of the other kinds; above 1 the game is the slower.
// The ratios from spawn are a figure of their own, since loading the binary and its libraries is
// added to both sides: 300 / 100 ms is 3.00, but with 50 ms of loading on each side 350 / 150 ms
// is 2.33.
void printStartupRatios(const StartupFigures& startups) {
    std::printf("startup ratio: %.2f\n", startups.gameMs / startups.bareMs);
    std::printf("startup ratio, same first frame: %.2f\n", startups.gameMs / startups.sameFrameMs);
    std::printf("startup ratios from spawn: %.2f, same first frame: %.2f\n",
                startups.gameFromSpawnMs / startups.bareFromSpawnMs,
                startups.gameFromSpawnMs / startups.sameFrameFromSpawnMs);
    std::printf("startup ratio, sound off: %.2f\n", startups.gameSoundOffMs / startups.bareMs);
    // Both sides are the game itself, so what lies above 1 is the share of the sound: 330 ms over
    // 300 ms prints 1.10.
    std::printf("startup, sound on over sound off: %.2f\n",
                startups.gameMs / startups.gameSoundOffMs);
}

void printOnsets(const OnsetFigures& onsets) {
    // Without a measurement the figures hold nothing to report, so this leaves before any is read.
    if (!onsets.measured) {
        std::printf("sound onset: not measured (run under tests/app/on_private_pulse.sh)\n");
        return;
    }
    std::printf(
        "sound onset, Space's key event to the Turn cue (median of %d presses, 300 ms apart):\n",
        onsets.presses);
    std::printf("  game's mixer, first samples handed to the server: %.2f ms\n",
                onsets.mixerHandedMs);
    std::printf("  game's mixer, first heard on the sink's monitor:  %.2f ms (%d heard)\n",
                onsets.mixerHeardMs, onsets.mixerHeard);
    std::printf(
        "  game's mixer, its output closed before each press (median of %d, %d ms apart):\n",
        onsets.closedPresses, onsets.closedGapMs);
    std::printf("    first samples written: %.2f ms, first heard: %.2f ms\n", onsets.closedHandedMs,
                onsets.closedHeardMs);
    std::printf("  (heard: capture delay included, an upper bound of the true onset)\n");
}

void printChoiceSaves(const ChoiceSaveFigures& saves) {
    std::printf("choices, %d changes made one after another:\n", saves.changes);
    // What the calling thread pays is kept apart from the time until the file holds the last
    // change, which the next line gives.
    std::printf("  cost to the thread that makes them: median %.4f ms, slowest %.3f ms a change\n",
                saves.callMedianMs, saves.callWorstMs);
    std::printf("  from the first change to the last in the file: %.1f ms\n", saves.allInFileMs);
}

void printRecording(const RecordFigures& record, const FrameFigures& frames) {
    // The frame is in milliseconds and the recorder's costs are in nanoseconds. A frame of 2 ms is
    // 2,000,000 ns, so a key of 100 ns is 0.005 % of it; hence the six decimals below.
    const double frameNs = frames.gameFrameMs * 1e6;
    std::printf(
        "recording, the recorder's own cost: a key %.1f ns, a tick %.1f ns"
        " (%.6f %% and %.6f %% of a full-board frame)\n",
        record.keyRecordNs, record.tickRecordNs, 100 * record.keyRecordNs / frameNs,
        100 * record.tickRecordNs / frameNs);
    // The same work with and without the recorder: the difference within each pair is what
    // recording adds to a key or a tick, beside the recorder's own cost above.
    std::printf(
        "recording, a key through the rules: %.1f ns recorded, %.1f ns not;"
        " a game-clock tick: %.1f ns recorded, %.1f ns not\n",
        record.keyWithNs, record.keyWithoutNs, record.tickWithNs, record.tickWithoutNs);
    std::printf(
        "recording, replay files: %.0f bytes a minute of play"
        " (%d games, %.0f minutes at about two keys a second)\n",
        record.bytesPerMinute, record.games, record.minutesPlayed);
    std::printf("history of 1000 games (%zu bytes) read and added up: median %.2f ms\n",
                record.historyBytes, record.historyReadMs);
}

void printGamepad(const GamepadFigures& pad) {
    // As with the sound, an unmeasured pad is a line of output and not an error, so a full run
    // goes on to its other parts.
    if (!pad.measured) {
        std::printf("gamepad: not measured (SDL's game controllers could not be started)\n");
        return;
    }
    std::printf(
        "gamepad, a virtual pad's A held to the figure turned by the rules: median %.2f ms,"
        " worst %.2f ms (%d presses)\n",
        pad.pressMedianMs, pad.pressWorstMs, pad.presses);
    // A double, so that the wakeups divided by it below keep their fraction: 255 in 10 s are 25.5
    // a second before rounding.
    const double seconds = pad.idleMs / 1000.0;
    std::printf(
        "gamepad, no pad plugged in: SDL's thread %.3f ms of CPU in %.0f s, %ld wakeups;"
        " the whole program idle %.1f ms listening, %.1f ms not\n",
        pad.noPadThreadMs, seconds, pad.noPadWakeups, pad.programNoPadMs, pad.programOffMs);
    // The share of a core is the thread's CPU time over the time that passed: 5 ms in 10,000 ms is
    // 0.05 %. Here the wakeups are a rate, while the line for no pad gives their total.
    std::printf(
        "gamepad, one pad plugged in and idle: SDL's thread %.1f ms of CPU in %.0f s"
        " (%.2f %% of a core), %.0f wakeups a second\n",
        pad.onePadThreadMs, seconds, pad.onePadThreadMs / pad.idleMs * 100,
        pad.onePadWakeups / seconds);
}

// Prints one line for each burst size. Shifts can be fewer than presses, because a press that the
// rules refuse makes none.
void printBurstRuns(const char* title, const std::vector<BurstRun>& runs) {
    std::printf("%s\n", title);
    for (const BurstRun& run : runs) {
        std::printf(
            "  %4d presses: %3d shifts made, %4d frames presented, %9.1f ms (median of %d)\n",
            run.presses, run.shiftsMade, run.framesPresented, run.ms, run.samples);
    }
}

// The course of the burst is told in fixed text, and the number of pile blocks alone comes from
// the figures. The 29 shifts, the free column and the figure's path must be kept in step by hand
// with the board that measureBursts sets up.
void printBursts(const BurstFigures& bursts) {
    std::printf(
        "burst: arrow presses posted at once, right and left in turn, timed from the first\n"
        "  press to the last frame on screen; board of %d pile blocks (all but column 18 and\n"
        "  the two cells beside the marker), a figure of 4 flying up the right margin. After\n"
        "  29 shifts it leaves the flight bounds, and the next figure spawns over the pile,\n"
        "  which then refuses every shift. Each shift made or refused plays its cue, as in\n"
        "  the game.\n",
        bursts.pileBlocksAtStart);
    printBurstRuns("burst, every redraw drawn at once (as before):", bursts.immediate);
    printBurstRuns("burst, paced to the window's updates:", bursts.paced);
}

// Frames per shift from the single press, which always shifts.
double framesPerShift(const std::vector<BurstRun>& runs) {
    // The list must not be empty, and its first run must be the single press: its shift is the
    // divisor. The cast keeps the division from dropping the fraction, as both counts may be whole
    // numbers.
    return static_cast<double>(runs.front().framesPresented) / runs.front().shiftsMade;
}

void printBurstRatios(const BurstFigures& bursts) {
    std::printf("frames per successful shift: %.0f (drawn at once as before: %.0f)\n",
                framesPerShift(bursts.paced), framesPerShift(bursts.immediate));
    std::printf("burst ratio, drawn at once as before: %.2f\n", burstRatio(bursts.immediate));
    std::printf("burst ratio: %.2f\n", burstRatio(bursts.paced));
}

// Looks at the first argument alone, so a flag must come first and two cannot be combined:
// "--frames --burst" runs the frames. The whole word has to match, which keeps --startup apart
// from --startup-steps.
bool wantsFlag(int argc, char** argv, const char* flag) {
    return argc >= 2 && std::strcmp(argv[1], flag) == 0;
}

// --idle-cpu [SECONDS [PROGRAM]]: the built program unless another is named.
void printIdleCpu(int argc, char** argv) {
    // The arguments go by position, so a program can be named only after a number of seconds:
    // "--idle-cpu 30" measures the built program for 30 s.
    const int seconds = argc >= 3 ? std::atoi(argv[2]) : IdleCpuSeconds;
    const QString program =
        argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(KUVARO_PROGRAM);
    std::printf("CPU of the real program (%s) over %d s, once settled, in %% of a core:\n",
                qPrintable(program), seconds);
    for (const IdleCpuRow& row : measureIdleCpu(program, seconds)) {
        // The fixed widths keep the percentages in one column, with or without the note on the
        // server.
        std::printf("  %-13s sound %-3s %-15s %5.2f %%\n", row.paused ? "paused" : "idle in play",
                    row.soundOn ? "on" : "off", row.serverAway ? "(no server)" : "",
                    row.percentOfACore);
    }
}

// Runs the part that the first argument names and returns, or the whole bench if no flag matches,
// which also takes in an argument it does not know. An exception from a measurement passes through
// to main.
int runBench(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lives until this function returns, since its path is handed to measurements and child
    // processes that use it throughout.
    const BenchRuntimeDir runtime;
    if (wantsFlag(argc, argv, StartupStepsFlag)) {
        // The temporary byte array behind this pointer lasts until the whole call has returned, so
        // the pointer holds for every child that is spawned in it.
        printStartupSteps(runtime.path().toLocal8Bit().constData());
        return 0;
    }
    if (wantsFlag(argc, argv, StartupFlag)) {
        const StartupFigures startups = measureStartups(runtime.path());
        printStartups(startups);
        printStartupRatios(startups);
        return 0;
    }
    if (wantsFlag(argc, argv, IdleCpuFlag)) {
        printIdleCpu(argc, argv);
        return 0;
    }
    if (wantsFlag(argc, argv, SoundFlag)) {
        printOnsets(measureCueOnsets(runtime.path()));
        return 0;
    }
    if (wantsFlag(argc, argv, ChoicesFlag)) {
        printChoiceSaves(measureChoiceSaves());
        return 0;
    }
    if (wantsFlag(argc, argv, GamepadFlag)) {
        printGamepad(measureGamepad(runtime.path()));
        return 0;
    }
    if (wantsFlag(argc, argv, BurstFlag)) {
        const BurstFigures bursts = measureBursts(runtime.path());
        printBursts(bursts);
        printBurstRatios(bursts);
        return 0;
    }
    // Measured before the check for --record, because printRecording gives the recorder's costs as
    // shares of a game frame.
    const FrameFigures frames = measureFrames(runtime.path());
    printFrames(frames);
    if (wantsFlag(argc, argv, RecordFlag)) {
        printRecording(measureRecording(), frames);
        return 0;
    }
    if (wantsFlag(argc, argv, FramesFlag)) {
        printFrameRatios(frames);
        return 0;
    }
    // From here on it is the full run. The frame, start-up and burst figures are kept in
    // variables, because their ratios are held back until every other part has printed, to stand
    // together at the end.
    const StartupFigures startups = measureStartups(runtime.path());
    printStartups(startups);
    const BurstFigures bursts = measureBursts(runtime.path());
    printBursts(bursts);
    const OnsetFigures onsets = measureCueOnsets(runtime.path());
    printOnsets(onsets);
    printGamepad(measureGamepad(runtime.path()));
    printChoiceSaves(measureChoiceSaves());
    // Takes the frame figures measured at the start, so the frames are not timed a second time.
    printRecording(measureRecording(), frames);
    printFrameRatios(frames);
    printStartupRatios(startups);
    printBurstRatios(bursts);
    return 0;
}

}  // namespace

}  // namespace kuvaro

int main(int argc, char** argv) {
    // The first statement of the program, as a child's times are counted from it: anything placed
    // before it would be missing from them.
    const kuvaro::BenchClock::time_point mainEntry = kuvaro::BenchClock::now();
    try {
        // Decided before runBench makes its QApplication: a child makes an application of its own,
        // and Qt allows one at a time in a process.
        if (kuvaro::isStartupChild(argc, argv)) {
            return kuvaro::runStartupChild(argc, argv, mainEntry);
        }
        return kuvaro::runBench(argc, argv);
    } catch (const std::exception& error) {
        // A failed measurement, such as a start-up child without a swap, ends here with its
        // message and status 1. When this process is itself a child, that status tells its parent
        // to drop the run and quote the message.
        std::fprintf(stderr, "kuvaro_bench: %s\n", error.what());
        return 1;
    }
}

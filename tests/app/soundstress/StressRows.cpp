#include "StressRows.h"

#include <QSocketNotifier>
#include <QTest>
#include <array>
#include <random>

#include <unistd.h>

#include "StressWindow.h"

namespace kuvaro {

namespace {

using std::chrono::milliseconds;
using Clock = StressWindow::Clock;

// The real quiet before the output closes, and a short one that makes the
// rows about the closing moment meet it ten times as often.
constexpr milliseconds GameQuiet{500};
constexpr milliseconds ShortQuiet{20};
// Longer than any wait for a server a moment away: a new connection is made
// every second while it is gone, and the null sink of a server just started
// takes a second or two to play anything new (more under a sanitizer).
constexpr int OnsetTimeoutMs = 10000;
// About as long as the short cues played around the closing moment.
constexpr int ShortCueMs = 90;

std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(Random());
}

// Played one after another, so that none comes again within the time the
// repeat limit leaves it out.
constexpr std::array<Cue, 4> ShortCues = {Cue::Turn, Cue::ShiftMade, Cue::Landing,
                                          Cue::BlockRelocated};

void PlayAnyCue(StressWindow& window) {
    switch (Between(0, 3)) {
        case 0:
            return window.press(Qt::Key_Right);
        case 1:
            return window.press(Qt::Key_Left);
        case 2:
            return window.press(Qt::Key_Space);
        default:
            return window.play(static_cast<Cue>(Between(0, static_cast<int>(Cue::NewGame))));
    }
}

// Plays a cue until one reaches the server: the sound works (at the start,
// once the sound module is loaded and the server reached).
bool HeardAgain(StressWindow& window) {
    const Clock::time_point until = Clock::now() + milliseconds(OnsetTimeoutMs);
    while (Clock::now() < until) {
        const Clock::time_point asked = Clock::now();
        // A cue the rows about the closing moment do not play, so that the
        // repeat limit does not leave out their first.
        window.play(Cue::RingCutNear);
        if (window.waitForOnset(asked, 250)) return true;
    }
    return false;
}

// Waits until the moment around which the output closes after the cue
// whose first samples went out at `onset`, give or take: the cue has
// sounded and the quiet has passed, less what the stream's buffer held.
void WaitAroundTheClose(Clock::time_point onset) {
    const auto offset = milliseconds(Between(-60, static_cast<int>(ShortQuiet.count()) + 30));
    const Clock::time_point at = onset + milliseconds(ShortCueMs) + ShortQuiet + offset;
    (void)QTest::qWaitFor([at] { return Clock::now() >= at; }, 1000);
}

}  // namespace

std::string CuesUntilTheInputEnds() {
    StressWindow window(GameQuiet);
    if (!HeardAgain(window)) return "the sound never started";
    bool ended = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) ended = true;
    });
    int cues = 0;
    while (!ended) {
        PlayAnyCue(window);
        ++cues;
        (void)QTest::qWaitFor([&ended] { return ended; }, Between(20, 700));
    }
    std::printf("%d cues played\n", cues);
    return HeardAgain(window) ? "" : "no cue reached the audio server after the storm";
}

std::string CuesOnInput() {
    StressWindow window(GameQuiet);
    bool ended = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            ended = true;
        } else {
            window.play(Cue::Turn);
        }
    });
    // Each cue handed to the server, on the wall clock the driver reads.
    Clock::time_point told = window.lastOnset();
    while (!ended) {
        QTest::qWait(50);
        if (window.lastOnset() == told) continue;
        told = window.lastOnset();
        const auto wallAt = std::chrono::system_clock::now() - (Clock::now() - told);
        std::printf(
            "handed %lld\n",
            static_cast<long long>(
                std::chrono::duration_cast<milliseconds>(wallAt.time_since_epoch()).count()));
        std::fflush(stdout);
    }
    return "";
}

std::string CuesAsTheOutputCloses(int times) {
    StressWindow window(ShortQuiet);
    if (!HeardAgain(window)) return "the sound never started";
    for (int time = 0; time < times; ++time) {
        const Clock::time_point asked = Clock::now();
        window.play(ShortCues[static_cast<size_t>(time) % ShortCues.size()]);
        if (!window.waitForOnset(asked, OnsetTimeoutMs))
            return "cue " + std::to_string(time) + " did not reach the audio server";
        WaitAroundTheClose(window.lastOnset());
    }
    return HeardAgain(window) ? "" : "the last cue did not reach the audio server";
}

std::string CommandsAsTheOutputCloses(int times) {
    StressWindow window(ShortQuiet);
    if (!HeardAgain(window)) return "the sound never started";
    for (int time = 0; time < times; ++time) {
        const Clock::time_point asked = Clock::now();
        window.press(Qt::Key_Space);
        if (!window.waitForOnset(asked, OnsetTimeoutMs))
            return "the turn " + std::to_string(time) + " did not reach the audio server";
        WaitAroundTheClose(window.lastOnset());
        if (time % 2 == 0) {
            window.press(Qt::Key_N, Qt::ControlModifier);
        } else {
            window.press(Qt::Key_G);
        }
        // Past the new game's sound, and the repeat limit of the turn's.
        QTest::qWait(Between(120, 400));
    }
    return HeardAgain(window) ? "" : "the last cue did not reach the audio server";
}

std::string WindowsClosedWhileACueSounds(int times) {
    for (int time = 0; time < times; ++time) {
        StressWindow window(GameQuiet);
        if (!HeardAgain(window)) return "window " + std::to_string(time) + " was never heard";
        const Clock::time_point asked = Clock::now();
        window.play(time % 2 == 0 ? Cue::GameOver : Cue::RingCutFar);
        if (!window.waitForOnset(asked, OnsetTimeoutMs))
            return "window " + std::to_string(time) + "'s long cue was not heard";
        QTest::qWait(Between(0, 300));
    }
    return "";
}

}  // namespace kuvaro

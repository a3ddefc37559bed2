#include "CueOnsetBench.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "BenchClock.h"
#include "GameWindow.h"
#include "MonitorEar.h"
#include "WindowWaits.h"
#include "app/sound/MixingCuePlayer.h"
#include "app/sound/SoundModule.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

namespace {

constexpr int Presses = 25;
// Long enough for the Turn cue (100 ms) and its buffer to die away, so that
// each press finds the output idle, as a player's presses mostly do.
constexpr int GapMs = 300;
constexpr int ReadyTimeoutMs = 10000;
// Long enough for the output to close between presses (half a second of quiet).
constexpr int ClosedPresses = 8;
constexpr int ClosedGapMs = 1500;

// When the mixer last handed a cue's first samples over, from its thread.
using HandedClock = std::atomic<BenchClock::rep>;

struct PressTimes {
    std::vector<double> handedMs;
    std::vector<double> heardMs;
};

double medianOrZero(const std::vector<double>& samples) {
    return samples.empty() ? 0 : median(samples);
}

BenchClock::time_point pressSpace(TfrmGL& window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    const BenchClock::time_point pressed = BenchClock::now();
    QCoreApplication::sendEvent(&window, &press);
    stopGameTimers(window);
    return pressed;
}

PressTimes pressSpaces(TfrmGL& window, MonitorEar& ear, const HandedClock* handed,
                       int presses = Presses, int gapMs = GapMs) {
    PressTimes times;
    for (int press = 0; press < presses; ++press) {
        ear.arm();
        const BenchClock::time_point pressed = pressSpace(window);
        processEventsFor(gapMs);
        if (const std::optional<BenchClock::time_point> heard = ear.heardAt())
            times.heardMs.push_back(millisecondsBetween(pressed, *heard));
        if (handed) {
            const BenchClock::time_point at{BenchClock::duration(handed->load())};
            if (at > pressed) times.handedMs.push_back(millisecondsBetween(pressed, at));
        }
    }
    return times;
}

// Presses until the player is heard: its output is open and warm.
bool warmUp(TfrmGL& window, MonitorEar& ear) {
    const BenchClock::time_point start = BenchClock::now();
    while (millisecondsBetween(start, BenchClock::now()) < ReadyTimeoutMs) {
        ear.arm();
        pressSpace(window);
        if (processEventsUntil([&ear] { return ear.heardAt().has_value(); }, GapMs)) {
            processEventsFor(GapMs);
            return true;
        }
    }
    return false;
}

void measureMixer(TfrmGL& window, MonitorEar& ear, OnsetFigures& figures) {
    auto handed = std::make_shared<HandedClock>(0);
    window.platform().setCuePlayer(std::make_unique<MixingCuePlayer>(
        SoundModuleCandidates(KUVARO_RUNTIME_DIR "/"),
        [handed](Cue) { handed->store(BenchClock::now().time_since_epoch().count()); }));
    if (!warmUp(window, ear)) return;
    const PressTimes times = pressSpaces(window, ear, handed.get());
    figures.mixerHandedMs = medianOrZero(times.handedMs);
    figures.mixerHeardMs = medianOrZero(times.heardMs);
    figures.mixerHeard = static_cast<int>(times.heardMs.size());
    const PressTimes closed = pressSpaces(window, ear, handed.get(), ClosedPresses, ClosedGapMs);
    figures.closedPresses = ClosedPresses;
    figures.closedGapMs = ClosedGapMs;
    figures.closedHandedMs = medianOrZero(closed.handedMs);
    figures.closedHeardMs = medianOrZero(closed.heardMs);
    window.platform().setCuePlayer(nullptr);
}

}  // namespace

OnsetFigures measureCueOnsets(const QString& runtimeDir) {
    OnsetFigures figures;
    MonitorEar ear;
    if (!ear.listening()) return figures;
    TfrmGL window;
    window.FormCreate(runtimeDir.toStdString() + "/");
    showAndSettle(window);
    stopGameTimers(window);
    // No figure flies: Space only turns it, and nothing lands.
    window.game().state().FigureDX = 0;
    window.game().state().FigureDY = 0;
    figures.measured = true;
    figures.presses = Presses;
    measureMixer(window, ear, figures);
    return figures;
}

}  // namespace kuvaro

/*
 * Measures, in a real main window, the CPU that listening for gamepads costs at rest and the time
 * from a virtual pad's press to the turned figure. The stages run in a fixed order: no Gamepads
 * object, then one listening without a pad, then one pad attached, then the presses. Waiting is
 * done by running the Qt event loop on the calling thread. If listening or the pad does not come
 * in time, the figures gathered so far are returned with measured still false.
 */
#include "GamepadBench.h"

#include <time.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "BenchClock.h"
#include "GameWindow.h"
#include "WindowWaits.h"
#include "app/gamepad/Gamepads.h"
#include "app/window/TfrmGL.h"
#include "tests/app/VirtualPad.h"

namespace kuvaro {

namespace {

constexpr int Presses = 60;
constexpr int IdleMs = 5000;
constexpr int WaitMs = 5000;

// The CPU time a thread of this process has run, and how many times it was
// given the processor: its wakeups.
struct ThreadRun {
    double cpuMs = 0;
    long runs = 0;
};

// Looks through /proc/self/task for the thread whose comm is the name. The first schedstat field
// is nanoseconds on the processor and the third the number of timeslices, so "2500000 40000 12"
// gives 2.5 ms and 12 runs.
std::optional<ThreadRun> RunOfThreadNamed(const QByteArray& name) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name) continue;
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!schedstat.open(QIODevice::ReadOnly)) return std::nullopt;
        const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
        if (fields.size() < 3) return std::nullopt;
        return ThreadRun{fields[0].toDouble() / 1e6, fields[2].toLong()};
    }
    return std::nullopt;
}

// Counts all threads of the process, so the window's own event handling is included, not just the
// pad thread.
double ProcessCpuMs() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
}

// Runs the event loop for IdleMs; the thread's run over that time.
ThreadRun IdleRun() {
    // The name has exactly 15 characters, the most Linux keeps for a thread; a longer one would
    // never match.
    const std::optional<ThreadRun> before = RunOfThreadNamed("kuvaro gamepads");
    processEventsFor(IdleMs);
    const std::optional<ThreadRun> after = RunOfThreadNamed("kuvaro gamepads");
    if (!before || !after) return {};
    return {after->cpuMs - before->cpuMs, after->runs - before->runs};
}

double ProgramIdleCpuMs() {
    const double before = ProcessCpuMs();
    processEventsFor(IdleMs);
    return ProcessCpuMs() - before;
}

// Handles events as they come, with no sleep between them, until done();
// the moment done() first held.
std::optional<BenchClock::time_point> HandleEventsUntil(const std::function<bool()>& done) {
    QTimer wake;
    wake.start(1);  // keeps the wait for events short when none comes
    const QDeadlineTimer deadline(WaitMs);
    while (!done()) {
        if (deadline.hasExpired()) return std::nullopt;
        // Blocks until an event arrives. The deadline is looked at only between these calls, which
        // is why the one-millisecond timer has to keep running.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return BenchClock::now();
}

bool SameFigure(const FigureGrid& a, const FigureGrid& b) {
    for (int i = 0; i < FigureGrid::Columns; ++i) {
        for (int j = 0; j < FigureGrid::Rows; ++j) {
            if (a.at(i, j) != b.at(i, j)) return false;
        }
    }
    return true;
}

std::vector<double> PressTimes(TfrmGL& window, VirtualPad& pad) {
    std::vector<double> times;
    GameState& state = window.game().state();
    for (int press = 0; press < Presses; ++press) {
        const FigureGrid before = state.Figure;
        const BenchClock::time_point pressed = BenchClock::now();
        pad.hold(PadControl::A);
        const std::optional<BenchClock::time_point> turned =
            HandleEventsUntil([&] { return !SameFigure(state.Figure, before); });
        // A press that shows no turn within WaitMs is left out, so the result may hold fewer than
        // Presses times.
        if (turned) times.push_back(millisecondsBetween(pressed, *turned));
        stopGameTimers(window);
        pad.letGo(PadControl::A);
        // Pressed at a random moment of SDL's reading, as a player presses.
        processEventsFor(20 + press * 7 % 13);
    }
    return times;
}

}  // namespace

GamepadFigures measureGamepad(const QString& runtimeDir) {
    GamepadFigures figures;
    figures.idleMs = IdleMs;
    TfrmGL window;
    window.FormCreate(runtimeDir.toStdString() + "/");
    showAndSettle(window);
    stopGameTimers(window);
    // A line of four that does not fly: A only turns it, every turn shows,
    // and nothing lands.
    GameState& state = window.game().state();
    state.Figure.clear();
    for (int j = 1; j <= 4; ++j)
        state.Figure.set(2, j, 1);
    state.FigureX = 2;
    state.FigureY = 2;
    state.FigureDX = 0;
    state.FigureDY = 0;
    window.requestActivate();
    processEventsUntil([&] { return QGuiApplication::focusWindow() == &window; }, WaitMs);

    figures.programOffMs = ProgramIdleCpuMs();
    // Created only after the programOffMs reading, which must not include any listening.
    Gamepads gamepads(window);
    gamepads.setEnabled(true);
    if (!processEventsUntil([&] { return gamepads.listening(); }, WaitMs)) return figures;
    figures.programNoPadMs = ProgramIdleCpuMs();
    const ThreadRun noPad = IdleRun();
    figures.noPadThreadMs = noPad.cpuMs;
    figures.noPadWakeups = noPad.runs;

    VirtualPad pad;
    gamepads.lookForPads();
    if (!processEventsUntil([&] { return gamepads.connectedCount() == 1; }, WaitMs)) return figures;
    const ThreadRun onePad = IdleRun();
    figures.onePadThreadMs = onePad.cpuMs;
    figures.onePadWakeups = onePad.runs;

    const std::vector<double> times = PressTimes(window, pad);
    if (times.empty()) return figures;
    // Set only once at least one press has turned the figure; the earlier returns leave it false
    // although some idle figures are already filled in.
    figures.measured = true;
    figures.presses = static_cast<int>(times.size());
    figures.pressMedianMs = median(times);
    figures.pressWorstMs = *std::max_element(times.begin(), times.end());
    return figures;
}

}  // namespace kuvaro

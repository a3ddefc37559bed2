/*
 * Splits a start-up into named steps, in two roles. In a child, a StepClock that starts at main's
 * entry prints a line after each piece of work, and the show is split at the first expose event.
 * In the parent, printStartupSteps spawns the three kinds of children in turn; runStepsChild
 * gathers their lines into one series for each step name, and printSteps prints the medians. The
 * name is what joins the samples, so it must be the same in every child of a kind.
 */
#include "StartupSteps.h"

#include <GL/gl.h>
#include <fenv.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BareStartupWindow.h"
#include "GameClientSize.h"
#include "SameFirstFrameWindow.h"
#include "StartupChildren.h"
#include "WindowWaits.h"
#include "app/dialogs/About.h"
#include "app/window/TfrmGL.h"
#include "results/dialogs/NameDialog.h"
#include "results/dialogs/ResultsDialog.h"
#include "view/Scene.h"

namespace kuvaro {

namespace {

constexpr int ChildrenEach = 5;
constexpr int ShowTimeoutMs = 20000;

// Prints the time since the last lap under the given name.
class StepClock {
public:
    explicit StepClock(BenchClock::time_point start) : last_(start) {}
    void lap(const char* what) { lapAt(BenchClock::now(), what); }
    // Takes a time read earlier, so that a moment can be noted first and printed later. Times must
    // come in order, as each lap starts where the last one ended: laps at 12 ms and 30 ms after
    // the start print 12.000 and 18.000.
    void lapAt(BenchClock::time_point when, const char* what) {
        std::printf("step %.3f %s\n", millisecondsBetween(last_, when), what);
        std::fflush(stdout);
        last_ = when;
    }

private:
    BenchClock::time_point last_;
};

// Notes when the first expose event reaches a window, before its handler
// draws: the show splits into the window system's part and the drawing.
class FirstExposeStamp : public QObject {
public:
    // Stays at the clock's epoch until an expose event has come, so it is read after the wait for
    // the first swap has succeeded.
    BenchClock::time_point stamp;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !stamped_) {
            stamp = BenchClock::now();
            stamped_ = true;
        }
        // False passes the event on to the window, which still has to draw.
        return false;
    }

private:
    bool stamped_ = false;
};

// Shows the window and runs its events until a frame is swapped; false means that none came within
// ShowTimeoutMs. The connection is made before the show, so the first swap is not missed.
template <typename Window>
bool waitForFirstSwap(Window& window) {
    bool swapped = false;
    const QMetaObject::Connection watching =
        QObject::connect(&window, &Window::frameSwapped, [&swapped] { swapped = true; });
    window.show();
    const bool shown = processEventsUntil([&swapped] { return swapped; }, ShowTimeoutMs);
    // The lambda holds a reference to a local variable; left connected, a later swap would write
    // to it after this function has returned.
    QObject::disconnect(watching);
    return shown;
}

using StepSamples = std::vector<std::pair<std::string, std::vector<double>>>;

// Files a sample under its step's name. A list searched from the front, and not a map, keeps the
// steps in the order in which they were first printed, which is the order of the start-up.
void addStep(StepSamples& steps, const std::string& what, double ms) {
    for (auto& [name, samples] : steps) {
        if (name == what) {
            samples.push_back(ms);
            return;
        }
    }
    steps.push_back({what, {ms}});
}

void runStepsChild(const QStringList& arguments, StepSamples& steps) {
    QProcess child;
    child.start(startupChildProgram(), arguments);
    // The wait is 10 s longer than the child's own wait for its frame, so the child can report the
    // failure itself. A failed child is named and skipped with its steps, and the others still
    // count.
    if (!child.waitForFinished(ShowTimeoutMs + 10000) || child.exitCode() != 0) {
        std::printf("  a step child failed: %s\n", child.readAllStandardError().constData());
        return;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("step ")) continue;
        // The first space after the number ends it, so the name may hold spaces. In "step 12.345
        // main window" the number starts at 5 and the space is at 11: mid(5, 6) is 12.345 and
        // mid(12) is the name.
        const int space = line.indexOf(' ', 5);
        addStep(steps, line.mid(space + 1).trimmed().toStdString(),
                line.mid(5, space - 5).toDouble());
    }
}

void printSteps(const char* title, const StepSamples& steps) {
    std::printf("%s\n", title);
    for (const auto& [what, samples] : steps) {
        // Each step has its own median, so the lines need not add up to the median of a whole
        // start-up.
        std::printf("  %8.1f ms  %s\n", median(samples), what.c_str());
    }
}

// After the first frame, for comparison: the same work done once more.
void timeRepeatedWork(TfrmGL& frmGL, const std::string& directory) {
    StepClock clock(BenchClock::now());
    frmGL.FormPaint_();
    // Waits until the drawing is complete; without it the lap could time the mere queueing of the
    // commands.
    glFinish();
    clock.lap("(not counted) a second frame, drawn at once");
    SetupScene(directory);
    clock.lap("(not counted) the scene once more: pictures and lists");
}

}  // namespace

int runGameStepsChild(int argc, char** argv, BenchClock::time_point mainEntry,
                      const char* runtimeDir) {
    // Starting from main's entry, the first lap also takes in what ran before this function.
    StepClock clock(mainEntry);
    fedisableexcept(FE_ALL_EXCEPT);
    QApplication application(argc, argv);
    clock.lap("application (QApplication)");
    TfrmGL frmGL;
    clock.lap("main window: layout and timers");
    const std::string directory = std::string(runtimeDir) + "/";
    frmGL.FormCreate(directory);
    clock.lap("FormCreate: context, pictures and lists, first game");
    // The first widget pays for the style and the fonts; a plain dialog made
    // first tells that apart from the results dialog's own work.
    { QDialog firstWidget; }
    clock.lap("a plain dialog first: widget style and fonts (the game makes none)");
    TFormR FormR(frmGL.game().state(), directory, &frmGL);
    clock.lap("results dialog (loads the results file)");
    TFormA FormA(&FormR, &frmGL, QString::fromLocal8Bit(runtimeDir));
    clock.lap("About dialog");
    TFormInputName FormInputName(frmGL.game().state(), &frmGL);
    clock.lap("name dialog");
    FirstExposeStamp expose;
    // Installed before the show, or the first expose event would go by unseen.
    frmGL.installEventFilter(&expose);
    if (!waitForFirstSwap(frmGL)) return 2;
    // Read before the laps are printed, so their output is not counted. The time includes the end
    // of the wait loop's last pass, with its sleep of 1 ms.
    const BenchClock::time_point swapped = BenchClock::now();
    clock.lapAt(expose.stamp, "show to the first expose event");
    clock.lapAt(swapped, "first expose to the swapped frame: the first frame drawn");
    timeRepeatedWork(frmGL, directory);
    return 0;
}

namespace {

// The steps of a window that draws its first frame at its first expose,
// made by `make` after the application.
template <typename MakeWindow>
int runWindowSteps(int argc, char** argv, BenchClock::time_point mainEntry, const char* made,
                   const char* drawn, MakeWindow make) {
    StepClock clock(mainEntry);
    QGuiApplication application(argc, argv);
    clock.lap("application (QGuiApplication)");
    // Made after the application, which Qt needs before any window, and destroyed before it, as
    // the later local goes first.
    const std::unique_ptr<BareStartupWindow> window = make();
    clock.lap(made);
    FirstExposeStamp expose;
    window->installEventFilter(&expose);
    if (!waitForFirstSwap(*window)) return 2;
    const BenchClock::time_point swapped = BenchClock::now();
    clock.lapAt(expose.stamp, "show to the first expose event");
    clock.lapAt(swapped, drawn);
    return 0;
}

}  // namespace

int runBareStepsChild(int argc, char** argv, BenchClock::time_point mainEntry) {
    // The window is passed as a function to call, because it must not be built until
    // runWindowSteps has made the application.
    return runWindowSteps(argc, argv, mainEntry, "window and context",
                          "first expose to the swap: clear and swap",
                          [] { return std::make_unique<BareStartupWindow>(gameClientSize()); });
}

int runSameFrameStepsChild(int argc, char** argv, BenchClock::time_point mainEntry,
                           const char* runtimeDir) {
    return runWindowSteps(argc, argv, mainEntry, "window, context, pictures and lists",
                          "first expose to the swapped frame: the first frame drawn", [runtimeDir] {
                              return std::make_unique<SameFirstFrameWindow>(
                                  gameClientSize(), std::string(runtimeDir) + "/");
                          });
}

void printStartupSteps(const char* runtimeDir) {
    StepSamples game;
    StepSamples sameFrame;
    StepSamples bare;
    // The kinds take turns, as in measureStartups, but no run is left uncounted here: a slow first
    // child is one sample of five.
    for (int child = 0; child < ChildrenEach; ++child) {
        runStepsChild({StartupChildFlag, GameStepsMode, runtimeDir}, game);
        runStepsChild({StartupChildFlag, SameFrameStepsMode, runtimeDir}, sameFrame);
        runStepsChild({StartupChildFlag, BareStepsMode}, bare);
    }
    printSteps("start-up steps of the game (medians, from main's entry):", game);
    printSteps("start-up steps of the same first frame without the game (medians):", sameFrame);
    printSteps("start-up steps of the bare window (medians, from main's entry):", bare);
}

}  // namespace kuvaro

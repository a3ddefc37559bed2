/*
 * Holds the child's side of the start-up measurement: by its mode argument the process becomes the
 * game, the same first frame or the bare window. Each of these builds its application and then its
 * window, hooks the first swap, shows the window and runs the event loop. The first swap prints
 * the times and ends the loop with status 0; a timer ends it with status 2 if no frame comes. The
 * step modes are handed on to the step functions.
 */
#include "StartupChildren.h"

#include <fenv.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BareStartupWindow.h"
#include "GameClientSize.h"
#include "SameFirstFrameWindow.h"
#include "StartupSteps.h"
#include "app/startup/StartUp.h"

namespace kuvaro {

namespace {

// A child that never shows a frame must not hang the bench.
constexpr int ChildTimeoutMs = 20000;

// The clock is read before anything is printed, so the output costs the sample nothing. The line's
// single spaces matter: parseFirstSwap splits on them and wants three fields.
void reportFirstSwap(BenchClock::time_point mainEntry) {
    const BenchClock::time_point swapped = BenchClock::now();
    std::printf("%s %.3f %.3f\n", FirstSwapTag, millisecondsBetween(mainEntry, swapped),
                millisecondsSinceEpoch(swapped));
    std::fflush(stdout);
}

// Quits the event loop at the first frame the sender presents.
template <typename Window>
void quitAtFirstSwap(Window& window, BenchClock::time_point mainEntry) {
    // Needs the application to exist, since qApp is the receiver. The flag lives in the lambda and
    // keeps a second swap, before the loop has ended, from printing a second line.
    QObject::connect(&window, &Window::frameSwapped, qApp, [mainEntry, reported = false]() mutable {
        if (reported) return;
        reported = true;
        reportFirstSwap(mainEntry);
        QCoreApplication::exit(0);
    });
    // At 20 s this comes before the parent's wait of 30 s runs out, so the parent gets this
    // message to quote.
    QTimer::singleShot(ChildTimeoutMs, qApp, [] {
        std::fprintf(stderr, "no frame was swapped\n");
        QCoreApplication::exit(2);
    });
}

// What the game's main does, with the pictures and results of runtimeDir.
int runGameChild(int argc, char** argv, BenchClock::time_point mainEntry, const char* runtimeDir) {
    // With the traps off, a division such as 0.0 / 0.0 gives a NaN and does not stop the process
    // with a signal.
    fedisableexcept(FE_ALL_EXCEPT);
    QApplication application(argc, argv);
    std::unique_ptr<KuvaroProgram> program =
        KuvaroProgram::start(QString::fromLocal8Bit(runtimeDir));
    if (!program) return 1;
    // Connected before the show, so the first swap cannot be missed.
    quitAtFirstSwap(program->frmGL(), mainEntry);
    program->show();
    return QApplication::exec();
}

int runSameFrameChild(int argc, char** argv, BenchClock::time_point mainEntry,
                      const char* runtimeDir) {
    QGuiApplication application(argc, argv);
    SameFirstFrameWindow window(gameClientSize(), std::string(runtimeDir) + "/");
    quitAtFirstSwap(window, mainEntry);
    window.show();
    return QGuiApplication::exec();
}

int runBareChild(int argc, char** argv, BenchClock::time_point mainEntry) {
    QGuiApplication application(argc, argv);
    BareStartupWindow window(gameClientSize());
    quitAtFirstSwap(window, mainEntry);
    window.show();
    return QGuiApplication::exec();
}

}  // namespace

QString startupChildProgram() {
    return QStringLiteral(KUVARO_STARTUP_PROGRAM);
}

bool isStartupChild(int argc, char** argv) {
    // The three arguments asked for here are what lets runStartupChild read argv[2] unchecked.
    return argc >= 3 && std::strcmp(argv[1], StartupChildFlag) == 0;
}

int runStartupChild(int argc, char** argv, BenchClock::time_point mainEntry) {
    // A mode that needs the runtime directory but came without it matches no branch and ends as an
    // unknown mode, with status 2.
    if (std::strcmp(argv[2], GameChildMode) == 0 && argc >= 4) {
        return runGameChild(argc, argv, mainEntry, argv[3]);
    }
    if (std::strcmp(argv[2], SameFrameChildMode) == 0 && argc >= 4) {
        return runSameFrameChild(argc, argv, mainEntry, argv[3]);
    }
    if (std::strcmp(argv[2], BareChildMode) == 0) return runBareChild(argc, argv, mainEntry);
    if (std::strcmp(argv[2], SameFrameStepsMode) == 0 && argc >= 4) {
        return runSameFrameStepsChild(argc, argv, mainEntry, argv[3]);
    }
    if (std::strcmp(argv[2], GameStepsMode) == 0 && argc >= 4) {
        return runGameStepsChild(argc, argv, mainEntry, argv[3]);
    }
    if (std::strcmp(argv[2], BareStepsMode) == 0) return runBareStepsChild(argc, argv, mainEntry);
    std::fprintf(stderr, "unknown start-up child mode\n");
    return 2;
}

}  // namespace kuvaro

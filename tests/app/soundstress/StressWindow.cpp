/*
 * Shows the real main window, waits for its first swapped frame, then gives its platform a cue
 * player that stores the time of each onset in a shared atomic. Keys and direct cues go in through
 * the window, and a wait runs the Qt event loop until that atomic passes the caller's starting
 * time.
 */
#include "StressWindow.h"

#include <QTest>
#include <fstream>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

#include "app/sound/MixingCuePlayer.h"
#include "app/sound/SoundModule.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

namespace {

constexpr int ShowTimeoutMs = 20000;

// The OpenGL driver that the window's context loaded is kept loaded to the
// end of the run, as the program's own windows keep it: a sanitizer then
// names it in what it reports of it, instead of an unknown module.
void KeepTheDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t path = line.find('/');
        if (path == std::string::npos || line.find("_dri.so") == std::string::npos) continue;
        // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then keeps it
        // mapped, so the returned handle need not be kept.
        dlopen(line.substr(path).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return;
    }
}

}  // namespace

StressWindow::StressWindow(std::chrono::milliseconds closeWhenQuietFor)
    : window_(std::make_unique<TfrmGL>()),
      lastOnset_(std::make_shared<std::atomic<Clock::rep>>(0)) {
    window_->FormCreate(KUVARO_RUNTIME_DIR "/");
    bool swapped = false;
    QObject::connect(window_.get(), &TfrmGL::frameSwapped, window_.get(),
                     [&swapped] { swapped = true; });
    window_->show();
    if (!QTest::qWaitFor([&swapped] { return swapped; }, ShowTimeoutMs))
        throw std::runtime_error("the window showed no frame");
    // The connected lambda refers to a local variable, so it must be gone before the constructor
    // returns and later frames are swapped.
    QObject::disconnect(window_.get(), &TfrmGL::frameSwapped, nullptr, nullptr);
    KeepTheDriverLoaded();
    holdFigureStill();
    // The callback holds its own copy of the shared pointer instead of `this`, so a call that
    // comes after the window has gone still writes to live memory.
    window_->platform().setCuePlayer(std::make_unique<MixingCuePlayer>(
        SoundModuleCandidates(KUVARO_RUNTIME_DIR "/"),
        [onset = lastOnset_](Cue) { onset->store(Clock::now().time_since_epoch().count()); },
        closeWhenQuietFor));
}

StressWindow::~StressWindow() = default;

void StressWindow::holdFigureStill() {
    GameState& state = window_->game().state();
    state.Figure.clear();
    state.FigureX = 38;
    state.FigureY = 38;
    state.FigureDX = 0;
    state.FigureDY = 0;
    for (GameTimer timer : {GameTimer::Timer1, GameTimer::TimerSec, GameTimer::TimerDemoSec})
        window_->platform().stopTimer(timer);
}

void StressWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_.get(), key, modifiers);
    holdFigureStill();
}

void StressWindow::play(Cue cue) {
    window_->platform().playCue(cue);
}

// Rebuilds the time from the raw tick count; before the first onset this is the clock's epoch.
StressWindow::Clock::time_point StressWindow::lastOnset() const {
    return Clock::time_point(Clock::duration(lastOnset_->load()));
}

// Take `since` before asking for the cue: an onset at or before that time does not count, and a
// quick one would be missed.
bool StressWindow::waitForOnset(Clock::time_point since, int timeoutMs) {
    return QTest::qWaitFor([&] { return lastOnset() > since; }, timeoutMs);
}

}  // namespace kuvaro

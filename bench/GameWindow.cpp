/*
 * Brings a real main window to rest before measuring: events are handled until a swapped, square
 * frame exists, then a little longer. Showing leaves the timers alone; stopping them is a separate
 * call.
 */
#include "GameWindow.h"

#include <stdexcept>

#include "WindowWaits.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

namespace {

constexpr int ShowTimeoutMs = 10000;
// Long enough for the resize that squares the window and its repaint.
constexpr int SettleMs = 300;

}  // namespace

void showAndSettle(TfrmGL& window) {
    int swapped = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &TfrmGL::frameSwapped, [&swapped] { ++swapped; });
    window.show();
    const bool shown = processEventsUntil(
        [&] { return swapped > 0 && window.width() == window.height(); }, ShowTimeoutMs);
    // The lambda refers to the local counter, so the connection must go before this function
    // returns or throws.
    QObject::disconnect(counting);
    if (!shown) throw std::runtime_error("the main window presented no square frame");
    processEventsFor(SettleMs);
}

void stopGameTimers(TfrmGL& window) {
    GameTimers& timers = window.platform().timers();
    timers.stop(GameTimer::Timer1);
    timers.stop(GameTimer::TimerSec);
    timers.stop(GameTimer::TimerDemoSec);
}

}  // namespace kuvaro

#include "app/window/GameTimers.h"

namespace kuvaro {

namespace {
constexpr std::array<GameTimer, GameTimerCount> allTimers{
    GameTimer::Timer1, GameTimer::TimerSec, GameTimer::TimerDemoSec, GameTimer::TimerNotice,
    GameTimer::TimerPadRepeat};

std::size_t slotOf(GameTimer which) {
    return static_cast<std::size_t>(which);
}
}  // namespace

GameTimers::GameTimers() {
    for (GameTimer which : allTimers) {
        QTimer& qtimer = timer(which);
        // A coarse timer may drift by 5 %, which a player would feel in the
        // 250 ms step of the flying figure.
        qtimer.setTimerType(Qt::PreciseTimer);
        qtimer.setInterval(timerPeriodMs(which));
    }
}

void GameTimers::start(GameTimer which) {
    QTimer& qtimer = timer(which);
    if (!qtimer.isActive()) qtimer.start();
}

void GameTimers::stop(GameTimer which) {
    timer(which).stop();
}

void GameTimers::stopAll() {
    for (QTimer& qtimer : timers_)
        qtimer.stop();
}

bool GameTimers::isActive(GameTimer which) const {
    return timers_[slotOf(which)].isActive();
}

QTimer& GameTimers::timer(GameTimer which) {
    return timers_[slotOf(which)];
}

}  // namespace kuvaro

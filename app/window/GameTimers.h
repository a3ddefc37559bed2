#pragma once

#include <QTimer>
#include <array>

#include "game/Platform.h"

namespace kuvaro {

// The main window's timers. The rules expect that starting a running
// timer changes nothing, while QTimer::start restarts the period; start()
// here therefore only starts a timer that is stopped.
class GameTimers {
public:
    GameTimers();

    void start(GameTimer which);
    void stop(GameTimer which);
    void stopAll();
    bool isActive(GameTimer which) const;
    QTimer& timer(GameTimer which);

private:
    std::array<QTimer, GameTimerCount> timers_;
};

}  // namespace kuvaro

/*
 * Waits on a condition or a time while events are still handled; the sleep in each pass keeps the
 * wait from taking a whole core.
 */
#include "WindowWaits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kuvaro {

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int ms) {
    processEventsUntil([] { return false; }, ms);
}

}  // namespace kuvaro

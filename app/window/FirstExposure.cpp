/*
 * A watcher owned by the window filters its events, runs the action at the first expose that finds
 * the window exposed, lets the event pass on, and then deletes itself.
 */
#include "app/window/FirstExposure.h"

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace kuvaro {

namespace {

// Watches the window's events until its first exposure, then goes.
class FirstExposureWatch : public QObject {
public:
    FirstExposureWatch(QWindow& window, std::function<void()> action)
        : QObject(&window), window_(window), action_(std::move(action)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed()) {
            // Removed before the action runs: an expose event the action causes cannot run it
            // again.
            window_.removeEventFilter(this);
            action_();
            deleteLater();
        }
        return false;
    }

private:
    QWindow& window_;
    std::function<void()> action_;
};

}  // namespace

void RunWhenFirstExposed(QWindow& window, std::function<void()> action) {
    new FirstExposureWatch(window, std::move(action));
}

}  // namespace kuvaro

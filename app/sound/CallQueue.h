#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace kuvaro {

// Calls handed from the window's thread to the sound's, run there in the
// order they were handed over. The hand-over is the standard library's lock
// rather than Qt's event queue alone, so that ThreadSanitizer, which cannot
// look into a Qt that was not built with it, sees what goes from one thread
// to the other; Qt's queue only wakes the sound's thread.
class CallQueue : public QObject {
    Q_OBJECT
public:
    using Call = std::function<void()>;

    // From any thread; the call runs on the thread the queue lives on.
    void post(Call call);

private:
    Q_INVOKABLE void runPosted();

    std::mutex mutex_;
    std::deque<Call> calls_;
};

}  // namespace kuvaro

#include "CallQueue.h"

namespace kuvaro {

void CallQueue::post(Call call) {
    bool wake = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(std::move(call));
        // One wake-up for the calls posted while the thread was not running
        // them: it runs them all.
        wake = calls_.size() == 1;
    }
    if (wake) QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void CallQueue::runPosted() {
    for (;;) {
        Call call;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (calls_.empty()) return;
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        call();
    }
}

}  // namespace kuvaro

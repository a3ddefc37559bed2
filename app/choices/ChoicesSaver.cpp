#include "app/choices/ChoicesSaver.h"

namespace kuvaro {

ChoicesSaver::ChoicesSaver(Write write, Report report)
    : write_(std::move(write)), report_(std::move(report)) {}

ChoicesSaver::~ChoicesSaver() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Started with the first change: a run in which the player changes nothing
// has no saving thread.
void ChoicesSaver::StartThreadIfNeeded() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void ChoicesSaver::Change(const std::string& path, const IniValues& values) {
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [name, value] : values)
            pending_[path][name] = value;
        due_.insert(path);
        StartThreadIfNeeded();
    }
    work_.notify_one();
}

IniValues ChoicesSaver::Pending(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(path);
    return found == pending_.end() ? IniValues{} : found->second;
}

bool ChoicesSaver::Finish(std::chrono::milliseconds within) {
    std::unique_lock lock(mutex_);
    for (const auto& [path, values] : pending_)
        due_.insert(path);
    if (!due_.empty()) StartThreadIfNeeded();
    work_.notify_one();
    idle_.wait_for(lock, within, [this] { return due_.empty() && !saving_; });
    return pending_.empty();
}

void ChoicesSaver::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !due_.empty(); });
        if (stopping_) return;
        SaveOne(lock);
        idle_.notify_all();
    }
}

// Writes what is pending for one path, with the lock let go meanwhile; what
// was written leaves the pending values unless a change came in between.
void ChoicesSaver::SaveOne(std::unique_lock<std::mutex>& lock) {
    const std::string path = *due_.begin();
    due_.erase(due_.begin());
    // A path may be due again (Finish) while its save is under way; once that
    // save has written everything, nothing is left to write.
    const auto found = pending_.find(path);
    if (found == pending_.end()) return;
    const IniValues values = found->second;
    saving_ = true;
    lock.unlock();
    const ChoicesOutcome outcome = write_(path, values);
    report_(outcome);
    lock.lock();
    saving_ = false;
    if (!outcome.fine()) return;
    IniValues& still = pending_[path];
    for (const auto& [name, value] : values) {
        const auto now = still.find(name);
        if (now != still.end() && now->second == value) still.erase(now);
    }
    if (still.empty()) pending_.erase(path);
}

}  // namespace kuvaro

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "app/choices/ChoicesFile.h"
#include "app/choices/IniText.h"

namespace kuvaro {

// Saves changes of the choices on a thread of its own, so that the thread
// that makes them (the window's) never waits for a disk, a lock or a slow
// file system. A change costs that thread a copy of a few short strings.
//
// Changes made while a save is under way are gathered into the one next
// save, so that a stream of changes (a slider dragged in a preferences
// window) costs a handful of writes, not one each. A change that a save
// could not write stays pending: it still counts for this run (see Pending)
// and is written by the next save, which the next change starts.
class ChoicesSaver {
public:
    using Write = std::function<ChoicesOutcome(const std::string& path, const IniValues& values)>;
    using Report = std::function<void(const ChoicesOutcome& outcome)>;

    // write does one save; report hears how each save went, on the saving
    // thread.
    ChoicesSaver(Write write, Report report);
    // Stops the thread once the save under way ends. The game's own saver
    // is never destroyed, so that the end of the program never waits for it.
    ~ChoicesSaver();
    ChoicesSaver(const ChoicesSaver&) = delete;
    ChoicesSaver& operator=(const ChoicesSaver&) = delete;

    // values are to be saved in the file at path.
    void Change(const std::string& path, const IniValues& values);
    // What is not yet in the file at path.
    IniValues Pending(const std::string& path) const;
    // Saves once more whatever is pending, and waits until nothing is, for
    // at most within. Whether nothing is pending.
    bool Finish(std::chrono::milliseconds within);

private:
    void Run();
    void SaveOne(std::unique_lock<std::mutex>& lock);
    void StartThreadIfNeeded();

    Write write_;
    Report report_;
    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    std::map<std::string, IniValues> pending_;  // by path
    std::set<std::string> due_;                 // paths whose pending values a save should write
    bool saving_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kuvaro

#pragma once

#include <string>
#include <vector>

#include "results/GameHistory.h"

namespace kuvaro {

// A results folder of its own for a test, removed with everything in it.
class HistoryFolder {
public:
    HistoryFolder();
    ~HistoryFolder();
    HistoryFolder(const HistoryFolder&) = delete;
    HistoryFolder& operator=(const HistoryFolder&) = delete;

    // With its trailing "/".
    const std::string& dir() const { return dir_; }
    std::string replays() const { return dir_ + "replays/"; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // The names in replays/, sorted.
    std::vector<std::string> replayFiles() const;

private:
    std::string dir_;
};

// A game for the history, its date and bonus as given.
HistoryEntry SomeGame(int64_t date, int32_t bonus);

}  // namespace kuvaro

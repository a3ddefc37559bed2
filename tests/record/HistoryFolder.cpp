/*
 * Makes a uniquely named folder under the system's temporary directory, lets tests write, read and
 * list files in it, and deletes it on destruction.
 */
#include "HistoryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kuvaro {

namespace fs = std::filesystem;

HistoryFolder::HistoryFolder() {
    std::string pattern = (fs::temp_directory_path() / "kuvaro-history-XXXXXX").string();
    // mkdtemp replaces the X's in place, hence the writable string; on failure dir_ stays empty
    // and the destructor removes nothing.
    const char* made = ::mkdtemp(pattern.data());
    dir_ = made != nullptr ? std::string(made) + "/" : std::string();
}

HistoryFolder::~HistoryFolder() {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

void HistoryFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + name, std::ios::binary) << bytes;
}

std::string HistoryFolder::read(const std::string& name) const {
    std::ifstream in(dir_ + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> HistoryFolder::replayFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing replays/ gives an empty list instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(replays(), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

HistoryEntry SomeGame(int64_t date, int32_t bonus) {
    HistoryEntry entry;
    entry.Date = date;
    entry.Bonus = bonus;
    entry.Seconds = 60;
    // Whole division: a bonus of 24 gives 3, and 7 gives 0.
    entry.RingsCut = bonus / 8;
    entry.Shifts = 40;
    entry.Figures = 20;
    return entry;
}

}  // namespace kuvaro

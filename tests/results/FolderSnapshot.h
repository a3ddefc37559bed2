#pragma once

#include <sys/types.h>

#include <map>
#include <ostream>
#include <string>

namespace kuvaro {

// What a folder holds: every entry by its path below the folder, with its mode
// (kind and permissions) and content (for a link, where it leads). Two
// snapshots show whether a save touched anything but the file it writes.
struct Entry {
    mode_t mode;
    std::string content;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

void PrintTo(const Entry& entry, std::ostream* os);

// dir ends with "/".
Snapshot TakeSnapshot(const std::string& dir);

}  // namespace kuvaro

/*
 * Walks a folder tree and records each entry without following links, so that tests can compare it
 * before and after a save.
 */
#include "FolderSnapshot.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kuvaro {

namespace fs = std::filesystem;

void PrintTo(const Entry& entry, std::ostream* os) {
    *os << std::oct << entry.mode << std::dec << " \"" << entry.content << '"';
}

Snapshot TakeSnapshot(const std::string& dir) {
    Snapshot snapshot;
    for (const auto& item : fs::recursive_directory_iterator(dir)) {
        const std::string path = item.path().native();
        // lstat describes a link itself, where stat would give the mode of its target.
        struct stat status {};
        ::lstat(path.c_str(), &status);
        Entry entry{status.st_mode, {}};
        if (item.is_symlink()) {
            entry.content = fs::read_symlink(item.path()).native();
        } else if (item.is_regular_file()) {
            std::ifstream in(path, std::ios::binary);
            entry.content.assign(std::istreambuf_iterator<char>(in), {});
        }
        // With dir "/t/", the path "/t/kept/results" gets the key "kept/results".
        snapshot[path.substr(dir.size())] = entry;
    }
    return snapshot;
}

}  // namespace kuvaro

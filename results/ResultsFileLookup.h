#pragma once

#include <optional>
#include <string>

namespace kuvaro {

// The name the game gives a results file it creates.
inline constexpr const char* kResultsFileName = "stat.txt";

// The existing results file in dir, whose name may be "stat.txt" in any letter
// case ("Stat.txt", "STAT.TXT"...). A regular file wins over anything else of the
// same name, then the first name in byte order. dir ends with "/" or is empty.
std::optional<std::string> FindResultsFile(const std::string& dir);

// The path that the load reads and the save replaces: the existing file under
// any letter case, else dir + "stat.txt".
std::string ResultsFilePath(const std::string& dir);

// The same path from the root, as an error report names it to the player.
std::string ResultsFileFullPath(const std::string& dir);

}  // namespace kuvaro

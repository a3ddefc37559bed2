/*
 * Finds the results file in a folder whatever the letter case of its name. Matching entries are
 * gathered first, then the best is picked by a fixed ordering, so the answer does not depend on
 * the order of the listing. Without a match, the path falls back to the default name.
 */
#include "results/ResultsFileLookup.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kuvaro {

namespace {

namespace fs = std::filesystem;

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsResultsFileName(std::string_view name) {
    // Only the name from the folder is lowered, so the wanted name must itself be lower case.
    const std::string_view wanted = kResultsFileName;
    return name.size() == wanted.size() &&
           std::equal(name.begin(), name.end(), wanted.begin(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

struct Candidate {
    bool regular;
    std::string name;
};

// Works as a less-than for min_element: a regular "stat.txt" beats a folder "STAT.TXT", though
// capitals sort first.
bool BetterCandidate(const Candidate& a, const Candidate& b) {
    if (a.regular != b.regular) return a.regular;
    return a.name < b.name;
}

std::vector<Candidate> MatchingEntries(const std::string& dir) {
    std::vector<Candidate> found;
    std::error_code error;
    const fs::path where = dir.empty() ? fs::path(".") : fs::path(dir);
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!IsResultsFileName(name)) continue;
        // Kept apart from error, so that an entry whose type cannot be read counts as not regular
        // instead of ending the loop.
        std::error_code statError;
        found.push_back({it->is_regular_file(statError), std::move(name)});
    }
    return found;
}

}  // namespace

std::optional<std::string> FindResultsFile(const std::string& dir) {
    const std::vector<Candidate> found = MatchingEntries(dir);
    if (found.empty()) return std::nullopt;
    return dir + std::min_element(found.begin(), found.end(), BetterCandidate)->name;
}

std::string ResultsFilePath(const std::string& dir) {
    return FindResultsFile(dir).value_or(dir + kResultsFileName);
}

std::string ResultsFileFullPath(const std::string& dir) {
    const std::string path = ResultsFilePath(dir);
    if (!path.empty() && path.front() == '/') return path;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return path;
    return (current / path).lexically_normal().native();
}

}  // namespace kuvaro

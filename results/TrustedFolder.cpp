#include "results/TrustedFolder.h"

#include <cerrno>

#include <sys/stat.h>

#include "results/PathParts.h"
#include "results/TrustedPath.h"

namespace kuvaro {

namespace {

// A name no file of the game's has: the walk is asked about a file inside
// the folder, as a file's folder is what the rules judge.
constexpr const char* Inside = ".kuvaro-folder-check";

// The folder's real place, with its trailing "/", when it is there and
// trusted; an empty one when it is missing.
int WalkTo(const std::string& folder, std::string& real) {
    const TrustedPath place = FindTrustedPath(folder + Inside, MissingFolders::Leave);
    if (place.error != 0) return place.error;
    if (place.refusal != PathRefusal::None) return EACCES;
    real = place.path.empty() ? std::string() : FolderOf(place.path);
    return 0;
}

}  // namespace

int MakeTrustedFolderIn(const std::string& folder, const std::string& name, std::string& made) {
    std::string real;
    if (const int error = WalkTo(folder + name + "/", real); error != 0) return error;
    if (real.empty()) {
        // Made only inside a folder that is there: nothing on the way is.
        std::string holder;
        if (const int error = WalkTo(folder, holder); error != 0) return error;
        if (holder.empty()) return ENOENT;
        if (::mkdir((holder + name).c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (const int error = WalkTo(folder + name + "/", real); error != 0) return error;
        if (real.empty()) return ENOENT;
    }
    made = real;
    return 0;
}

}  // namespace kuvaro

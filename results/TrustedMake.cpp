/*
 * Makes folders and new files at the place a walk of TrustedPath finds, so links are resolved and
 * ownership is checked before anything is created there.
 */
#include "results/TrustedMake.h"

#include <cerrno>

#include "results/TrustedPath.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

namespace {

// The empty path is tested last because a failed or refused walk leaves it empty too, and would
// otherwise be reported as ENOENT.
int ErrorOf(const TrustedPath& place) {
    if (place.error != 0) return place.error;
    if (place.refusal != PathRefusal::None) return EACCES;
    // A folder on the way is missing, and was not to be made.
    if (place.path.empty()) return ENOENT;
    return 0;
}

}  // namespace

int MakeTrustedFolder(const std::string& path, const std::string& madeBelow, std::string& folder) {
    const TrustedPath place = FindTrustedFolder(path, MissingFolders::MakeBelow(madeBelow));
    if (const int error = ErrorOf(place); error != 0) return error;
    // The root already ends in "/"; any other folder, such as "/a/b", needs one added.
    folder = place.path == "/" ? place.path : place.path + "/";
    return 0;
}

int LayDownNewFile(const std::string& path, std::string_view text, const std::string& madeBelow) {
    const TrustedPath place = FindTrustedPath(path, MissingFolders::MakeBelow(madeBelow));
    if (const int error = ErrorOf(place); error != 0) return error;
    if (place.exists) return EEXIST;
    return CreateNewFile(place.path, text);
}

}  // namespace kuvaro

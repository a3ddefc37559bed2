#include "results/TrustedFolder.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "results/TrustedPath.h"

namespace kuvaro {

int MakeTrustedFolderIn(const std::string& folder, const std::string& name, std::string& made) {
    // The walk makes nothing: a folder missing on the way gives ENOENT.
    std::string target;
    if (const int error = FollowTrustedLinks(folder + name, target); error != 0) return error;
    if (::mkdir(target.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    // Inside it, a file may be written only where no other user may change
    // the folder.
    const TrustedPath inside =
        FindTrustedPath(target + "/.kuvaro-folder-check", MissingFolders::Leave);
    if (!inside.usable()) return inside.error != 0 ? inside.error : EACCES;
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) return ENOTDIR;
    made = target + "/";
    return 0;
}

}  // namespace kuvaro

#pragma once

#include <string>
#include <utility>

namespace kuvaro {

// Why a file of the player's is not used where its path leads.
enum class PathRefusal {
    None,
    // A folder on the way, or the folder that holds the file, may be changed
    // by another user: what stands there could be swapped at any moment.
    OpenFolder,
    // A link that belongs to another user, or one that leads to another
    // user's file.
    ForeignLink,
};

// Where a file of the player's (the user running the game) really is.
struct TrustedPath {
    PathRefusal refusal = PathRefusal::None;
    int error = 0;      // the error number of a step that failed (ELOOP, ENOTDIR, EACCES...)
    std::string where;  // the folder or link refused
    // The file itself, never a link; when missing, where it would be made
    // (empty where a folder on the way is missing and was not made).
    std::string path;
    bool exists = false;

    bool usable() const { return refusal == PathRefusal::None && error == 0; }
};

// Which missing folders on the way a walk makes: none, or those it meets once
// it has passed one folder, which must stand (madeBelow). So the game makes
// its folders in a home that is there, never the home itself nor a folder
// above it; a link of the player's in the home may lead the walk on to a
// folder elsewhere (a data folder on another disk), where it makes them too.
struct MissingFolders {
    std::string madeBelow;  // empty: none is made

    static MissingFolders Leave() { return {}; }
    static MissingFolders MakeBelow(std::string folder) { return {std::move(folder)}; }
};

// Follows path (absolute) folder by folder from the root, as the game may
// read and write a file of the player's without being led astray by another
// user, also when it runs as root with another user's home:
// - a folder's entries are trusted when no other user may change them: the
//   folder belongs to the player or to root, and neither others nor its
//   group may write it (unless the group is the player's own private group,
//   named after the player with no other member). In a sticky folder that
//   others may write (such as /tmp), the entries of the player or root are
//   trusted, as nobody else may rename or remove them;
// - a symbolic link is followed only where it belongs to the player or root,
//   and the file that the path ends at through a link must be the player's
//   own (a dotfile manager's link to the player's file works; a link to
//   another user's file is refused);
// - the folder that holds the file must be one that no other user may write
//   at all.
// With MissingFolders::MakeBelow, each missing folder on the way past that
// folder is made, private to the player (0700), inside a trusted folder; any
// other missing folder gives a missing file.
TrustedPath FindTrustedPath(const std::string& path, const MissingFolders& folders);

// The same walk to a folder of the player's: the folder itself must be one
// that no other user may write, and one reached through a link must be the
// player's own. With MakeBelow, the folder is made too where it is missing.
TrustedPath FindTrustedFolder(const std::string& path, const MissingFolders& folders);

// The name that path (absolute, or from the working folder) ends at by the
// rules above, which may not exist yet, for a file opened by that name at
// once. Gives 0 or an error number: EACCES where a rule refuses, ELOOP for
// links that lead on and on, ENOENT for a missing folder on the way.
int FollowTrustedLinks(const std::string& path, std::string& target);

}  // namespace kuvaro

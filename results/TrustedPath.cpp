#include "results/TrustedPath.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvaro {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinksFollowed = 40;
// A folder removed again and again as it is made is given up.
constexpr int kMostFoldersMade = 64;
constexpr std::size_t kAccountBuffer = 16384;

bool OfPlayerOrRoot(uid_t owner, uid_t player) {
    return owner == player || owner == 0;
}

// User private groups: a group of the player's own name, which is the
// player's primary group and has no other member, gives nobody else a right.
bool IsPrivateGroupOf(gid_t group, uid_t player) {
    std::vector<char> userBuffer(kAccountBuffer);
    passwd user{};
    passwd* foundUser = nullptr;
    if (::getpwuid_r(player, &user, userBuffer.data(), userBuffer.size(), &foundUser) != 0 ||
        foundUser == nullptr || user.pw_gid != group) {
        return false;
    }
    std::vector<char> groupBuffer(kAccountBuffer);
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (::getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 ||
        foundGroup == nullptr || std::string_view(entry.gr_name) != user.pw_name) {
        return false;
    }
    for (char** member = entry.gr_mem; member != nullptr && *member != nullptr; ++member) {
        if (std::string_view(*member) != user.pw_name) return false;
    }
    return true;
}

// Whether only the player and root may add, rename or remove entries.
bool ClosedToOthers(const struct stat& folder, uid_t player) {
    if (!OfPlayerOrRoot(folder.st_uid, player)) return false;
    if ((folder.st_mode & S_IWOTH) != 0) return false;
    if ((folder.st_mode & S_IWGRP) != 0) return IsPrivateGroupOf(folder.st_gid, player);
    return true;
}

// Whether an entry of the player or root in folder stays as it is: in a
// sticky folder only an entry's owner and the folder's may rename or remove it.
bool KeepsEntriesOf(const struct stat& folder, uid_t player) {
    return ClosedToOthers(folder, player) ||
           ((folder.st_mode & S_ISVTX) != 0 && OfPlayerOrRoot(folder.st_uid, player));
}

bool EntryTrusted(const struct stat& folder, const struct stat& entry, uid_t player) {
    if (ClosedToOthers(folder, player)) return true;
    return KeepsEntriesOf(folder, player) && OfPlayerOrRoot(entry.st_uid, player);
}

std::deque<std::string> NamesOf(std::string_view path) {
    std::deque<std::string> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        names.emplace_back(path.substr(0, slash));
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return names;
}

bool OnlyEmptyNames(const std::deque<std::string>& names) {
    return std::all_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.empty() || name == "."; });
}

// What the walk leads to.
enum class Goal { File, Folder };

// The folder below which missing folders may be made, known by its device
// and inode, so that a walk that reaches it by another name (through a link)
// knows it too.
struct MakingPlace {
    bool allowed = false;
    dev_t device = 0;
    ino_t inode = 0;
};

MakingPlace MakingPlaceOf(const MissingFolders& folders) {
    struct stat folder {};
    if (folders.madeBelow.empty() || ::stat(folders.madeBelow.c_str(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode)) {
        return {};
    }
    return {true, folder.st_dev, folder.st_ino};
}

// The walk from the root: the folders passed so far, each with what lstat
// told of it, and the names still ahead.
class PathWalk {
public:
    PathWalk(const std::string& path, const MissingFolders& folders, Goal goal)
        : ahead_(NamesOf(path)), making_(MakingPlaceOf(folders)), goal_(goal) {}

    TrustedPath Walk();

private:
    std::string FolderPath() const;
    std::string EntryPath(const std::string& name) const { return FolderPath() + name; }
    const struct stat& Folder() const { return stats_.back(); }

    bool Missing(const std::string& name, bool last);
    void Enter(const std::string& name, const struct stat& folder);
    bool FollowLink(const std::string& name, const struct stat& entry, bool last);
    bool Arrive(const std::string& name, const struct stat* entry);
    bool ArriveAtFolder(const std::string& name, const struct stat& entry);
    bool ArriveHere();
    bool Refuse(PathRefusal refusal, std::string where);
    bool Fail(int error);

    std::deque<std::string> ahead_;
    MakingPlace making_;
    Goal goal_;
    uid_t player_ = ::geteuid();
    std::vector<std::string> names_;
    std::vector<struct stat> stats_;
    std::string finalLink_;  // the first link met as the file's own name
    int linksFollowed_ = 0;
    int foldersMade_ = 0;
    bool passedMakingPlace_ = false;
    TrustedPath found_;
};

// The folder as the player names it, without the trailing "/".
std::string FolderName(std::string path) {
    if (path.size() > 1) path.pop_back();
    return path;
}

std::string PathWalk::FolderPath() const {
    std::string path = "/";
    for (const std::string& name : names_)
        path += name + "/";
    return path;
}

bool PathWalk::Refuse(PathRefusal refusal, std::string where) {
    found_.refusal = refusal;
    found_.where = std::move(where);
    return false;
}

bool PathWalk::Fail(int error) {
    found_.error = error;
    return false;
}

// Folders are made only once the walk has passed the folder they may be made
// below: never that folder or one above it. A link of the player's beyond it
// may lead the walk on to a folder elsewhere (a data folder on another disk),
// which is the player's choice.
void PathWalk::Enter(const std::string& name, const struct stat& folder) {
    if (!name.empty()) names_.push_back(name);
    stats_.push_back(folder);
    if (making_.allowed && folder.st_dev == making_.device && folder.st_ino == making_.inode) {
        passedMakingPlace_ = true;
    }
}

// A missing folder is made where only the player may reach it; a missing
// file is where it will be made.
bool PathWalk::Missing(const std::string& name, bool last) {
    if (last && goal_ == Goal::File) return Arrive(name, nullptr);
    // No file stands beyond a missing folder.
    if (!passedMakingPlace_) return false;
    if (!KeepsEntriesOf(Folder(), player_))
        return Refuse(PathRefusal::OpenFolder, FolderName(FolderPath()));
    if (++foldersMade_ > kMostFoldersMade) return Fail(ENOENT);
    if (::mkdir(EntryPath(name).c_str(), 0700) != 0 && errno != EEXIST) return Fail(errno);
    ahead_.push_front(name);  // looked at again, now that it stands
    return true;
}

bool PathWalk::FollowLink(const std::string& name, const struct stat& entry, bool last) {
    const std::string linkPath = EntryPath(name);
    if (!OfPlayerOrRoot(entry.st_uid, player_)) return Refuse(PathRefusal::ForeignLink, linkPath);
    if (++linksFollowed_ > kMostLinksFollowed) return Fail(ELOOP);
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(linkPath, error).native();
    if (error) return Fail(error.value());
    if (last && finalLink_.empty()) finalLink_ = linkPath;
    if (!target.empty() && target.front() == '/') {
        names_.clear();
        stats_.resize(1);
    }
    std::deque<std::string> names = NamesOf(target);
    ahead_.insert(ahead_.begin(), names.begin(), names.end());
    return true;
}

// The file's own name: its folder must be closed to others, and a file
// reached through a link must be the player's.
bool PathWalk::Arrive(const std::string& name, const struct stat* entry) {
    if (!ClosedToOthers(Folder(), player_))
        return Refuse(PathRefusal::OpenFolder, FolderName(FolderPath()));
    if (entry != nullptr && !finalLink_.empty() && entry->st_uid != player_) {
        return Refuse(PathRefusal::ForeignLink, finalLink_);
    }
    if (entry != nullptr && S_ISDIR(entry->st_mode)) return Fail(EISDIR);
    found_.path = EntryPath(name);
    found_.exists = entry != nullptr;
    return false;
}

// A folder that files will be made in: no other user may write it, and one
// reached through a link must be the player's.
bool PathWalk::ArriveAtFolder(const std::string& name, const struct stat& entry) {
    const std::string path = EntryPath(name);
    if (!ClosedToOthers(entry, player_)) return Refuse(PathRefusal::OpenFolder, path);
    if (!finalLink_.empty() && entry.st_uid != player_) {
        return Refuse(PathRefusal::ForeignLink, finalLink_);
    }
    found_.path = path;
    found_.exists = true;
    return false;
}

// A path that ends where the walk stands ("/", or a last "..").
bool PathWalk::ArriveHere() {
    if (goal_ == Goal::File) return Fail(EISDIR);
    const std::string path = FolderName(FolderPath());
    if (!ClosedToOthers(Folder(), player_)) return Refuse(PathRefusal::OpenFolder, path);
    found_.path = path;
    found_.exists = true;
    return false;
}

TrustedPath PathWalk::Walk() {
    struct stat root {};
    if (::lstat("/", &root) != 0) {
        Fail(errno);
        return found_;
    }
    Enter({}, root);
    bool goOn = true;
    while (goOn && !ahead_.empty()) {
        const std::string name = ahead_.front();
        ahead_.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!names_.empty()) {
                names_.pop_back();
                stats_.pop_back();
            }
            continue;
        }
        const bool last = OnlyEmptyNames(ahead_);
        struct stat entry {};
        if (::lstat(EntryPath(name).c_str(), &entry) != 0) {
            goOn = errno == ENOENT ? Missing(name, last) : Fail(errno);
        } else if (!EntryTrusted(Folder(), entry, player_)) {
            goOn = Refuse(PathRefusal::OpenFolder, FolderName(FolderPath()));
        } else if (S_ISLNK(entry.st_mode)) {
            goOn = FollowLink(name, entry, last);
        } else if (last && goal_ == Goal::Folder) {
            goOn = S_ISDIR(entry.st_mode) ? ArriveAtFolder(name, entry) : Fail(ENOTDIR);
        } else if (last) {
            goOn = Arrive(name, &entry);
        } else if (!S_ISDIR(entry.st_mode)) {
            goOn = Fail(ENOTDIR);
        } else {
            Enter(name, entry);
        }
    }
    if (goOn) ArriveHere();
    return found_;
}

TrustedPath WalkFromTheRoot(const std::string& path, const MissingFolders& folders, Goal goal) {
    if (path.empty() || path.front() != '/') {
        TrustedPath relative;
        relative.error = EINVAL;
        return relative;
    }
    return PathWalk(path, folders, goal).Walk();
}

}  // namespace

TrustedPath FindTrustedPath(const std::string& path, const MissingFolders& folders) {
    return WalkFromTheRoot(path, folders, Goal::File);
}

TrustedPath FindTrustedFolder(const std::string& path, const MissingFolders& folders) {
    return WalkFromTheRoot(path, folders, Goal::Folder);
}

int FollowTrustedLinks(const std::string& path, std::string& target) {
    std::error_code ignored;
    const TrustedPath place =
        FindTrustedPath(std::filesystem::absolute(path, ignored), MissingFolders::Leave());
    if (place.error != 0) return place.error;
    // Another user's link, or a folder others may change, is no place of the
    // player's to read or write, even for a game run as root.
    if (place.refusal != PathRefusal::None) return EACCES;
    // A folder on the way is missing.
    if (place.path.empty()) return ENOENT;
    target = place.path;
    return 0;
}

}  // namespace kuvaro

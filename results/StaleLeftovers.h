#pragma once

#include <chrono>
#include <string>

namespace kuvaro {

// How long a temporary file must have been left unchanged before a save takes
// it for the leftover of a save killed before its rename: far longer than any
// save takes.
inline constexpr std::chrono::seconds kLeftoverAge = std::chrono::minutes(5);

// Removes what saves of path (the file itself, never a link to it) left
// beside it when they were killed before their rename. Only regular files of
// this user, named as CreateUniqueFileBeside names them, unchanged for
// minimumAge and locked by nobody: a save still writing its temporary file
// holds a lock on it. A link is never followed. Nothing here can fail a save:
// whatever cannot be looked at or removed is left alone.
void RemoveStaleLeftovers(const std::string& path, std::chrono::seconds minimumAge = kLeftoverAge);

}  // namespace kuvaro

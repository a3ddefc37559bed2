#pragma once

#include <string>
#include <string_view>

namespace kuvaro {

// The folders and new files the game makes for the player (its data folder
// and the results file laid down there, a folder beside the results file,
// the choices folder), made only where a file of the player's may be (see
// FindTrustedPath): never through a link of another user's, never where a
// link leads to another user's folder, never in a folder another user may
// change, also when the game runs as root with another user's home; and
// only past madeBelow, a folder that must stand (the player's home, or the
// data folder itself), so that a home that is not there is never made (see
// MissingFolders).
//
// Each gives 0 or an error number: EACCES where a rule refuses, ENOENT where
// a folder is missing and may not be made, ENOTDIR where something else
// stands in a folder's place, or the error of the step that failed.

// Makes the folder at path (absolute) where it is missing, with each missing
// folder on the way, private to the player (0700). folder receives the
// folder's own path, with no link on the way and a trailing "/": a file
// opened there by its name (O_NOFOLLOW) is where the rules allow it.
int MakeTrustedFolder(const std::string& path, const std::string& madeBelow, std::string& folder);

// Lays down a new file at path (absolute) holding text, with its missing
// folders, only where nothing stands yet (EEXIST otherwise): it is created
// exclusively, so another copy of the game's file made a moment before is
// kept. A link of the player's own that leads to no file yet is followed.
int LayDownNewFile(const std::string& path, std::string_view text, const std::string& madeBelow);

}  // namespace kuvaro

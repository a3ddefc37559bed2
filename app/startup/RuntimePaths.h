#pragma once

#include <string>

#include "app/choices/UserFolders.h"

namespace kuvaro {

// Where the game finds its pictures and sound module and keeps its results
// file. Paths are
// bytes as the file system holds them, each with its trailing "/": a folder
// whose name is not valid UTF-8 still names the right place.
struct RuntimePaths {
    std::string pictureDir;
    std::string resultsDir;
    // The program's own folder, from which the sound module is found.
    std::string programDir;
    bool installed = false;  // pictures from share/kuvaro, results in the player's folder
    // The folder past which the game may make what is missing of the
    // results folder, or a folder of its own beside the results file (see
    // MakeTrustedFolder): the player's home when installed, the program's
    // folder otherwise; empty where nothing may be made (no home).
    std::string madeBelow;

    // Pictures and results file side by side in one folder, as in the build.
    static RuntimePaths Beside(const std::string& programDir);
};

// The folder of the running program file, with its trailing "/".
std::string ProgramDirectory();

// The player's data folder: $XDG_DATA_HOME when it names an absolute path,
// otherwise ~/.local/share; with its trailing "/". Without any home, under
// the root (where nothing is made).
PlayerFolder UserDataFolder();
std::string UserDataDirectory();  // its path

// The program run from its build or an unpacked folder finds its pictures
// beside itself, and keeps its results there. Without any picture beside it,
// an installed program takes them from ../share/kuvaro/ and keeps its results
// in the player's data folder, under kuvaro/.
RuntimePaths RuntimePathsFor(const std::string& programDir, const PlayerFolder& userData);

// Makes the results folder when it is missing and lays down an empty results
// file (eight empty rows) when there is none under any letter case, so that
// the first start of an installed game finds one; both only where the rules
// of MakeTrustedFolder allow, with folders made past madeBelow. An
// existing file is never touched; a folder that cannot or may not be made,
// or is refused, is left for the load to report ("File not found", "File
// access denied").
void PrepareResultsDirectory(const std::string& resultsDir, const std::string& madeBelow);

// The running program's paths; an installed program's results folder is
// prepared.
RuntimePaths FindRuntimePaths();

}  // namespace kuvaro

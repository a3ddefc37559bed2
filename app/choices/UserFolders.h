#pragma once

#include <optional>
#include <string>

namespace kuvaro {

// The player's home folder by name: $HOME where it names an absolute path,
// otherwise the home of the player's account where that does (a game started
// without HOME, as by some service managers, still finds it). Nothing when
// neither does. Whether the folder is there is not asked.
std::optional<std::string> HomeFolderName();

// Whether the home folder stood when it was first asked about. The game asks
// at the very start (DecideOnTheHomeFolder), before any library it loads
// runs: the audio server's library or the font cache may make a missing home
// later, and the game does not take such a folder for the player's home.
bool HomeStands(const std::string& home);

// Asks whether the player's home stands, once for the whole run.
void DecideOnTheHomeFolder();

// A folder of the player's that the game keeps files in, and the folder past
// which the game may make what is missing of it (see MissingFolders).
struct PlayerFolder {
    std::string path;
    // The home, for a folder in it: a home that is not there is never made.
    // The root, for a folder that an XDG variable names, as the XDG rules ask
    // for it to be made. Empty where nothing may be made: the home did not
    // stand when the game started, or there is none.
    std::string madeBelow;
};

// A folder of the XDG base directories: the variable's value where it names
// an absolute path (a relative value is ignored, as the XDG rules ask),
// otherwise the home folder followed by fallback (".config"). Nothing when
// the variable gives none and there is no home folder. No trailing "/".
std::optional<PlayerFolder> XdgFolder(const char* variable, const char* fallback);

// Where the player's choices are kept: kuvaro/kuvaro.conf in the XDG
// configuration folder ($XDG_CONFIG_HOME, or ~/.config). Nothing without a
// home folder that stood at the start where the configuration folder is in it.
std::optional<PlayerFolder> ChoicesFilePlace();

// The path of ChoicesFilePlace.
std::optional<std::string> ChoicesFilePath();

}  // namespace kuvaro

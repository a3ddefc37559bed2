#pragma once

#include <optional>
#include <string>

namespace kuvaro {

// The player's home folder by name: $HOME where it names an absolute path,
// otherwise the home of the player's account where that does (a game started
// without HOME, as by some service managers, still finds it). Nothing when
// neither does. Whether the folder is there is not asked.
std::optional<std::string> HomeFolderName();

// A folder of the XDG base directories: the variable's value where it names
// an absolute path (a relative value is ignored, as the XDG rules ask),
// otherwise the home folder followed by fallback (".config"). Nothing when
// the variable gives none and there is no home folder. No trailing "/".
std::optional<std::string> XdgFolder(const char* variable, const char* fallback);

// Where the player's choices are kept: kuvaro/kuvaro.conf in the XDG
// configuration folder ($XDG_CONFIG_HOME, or ~/.config). Nothing without a
// home folder that stands where the configuration folder is in it.
std::optional<std::string> ChoicesFilePath();

}  // namespace kuvaro

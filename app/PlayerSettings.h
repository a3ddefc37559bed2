#pragma once

#include <QString>

#include "game/PlayerChoices.h"

namespace kuvaro {

// The player's choices kept between runs, in the player's configuration:
// $XDG_CONFIG_HOME/kuvaro/kuvaro.conf, or ~/.config/kuvaro/kuvaro.conf. A
// missing, unreadable or spoilt file gives the defaults for what it lacks,
// never an error; a file that cannot be written costs one line on stderr in a
// run and the game goes on.
class PlayerSettings {
public:
    static PlayerChoices Load();
    // Whether the choices reached the file.
    static bool Save(const PlayerChoices& choices);
    // Writes only what differs from the choices the game went on with, so
    // that a choice made for one run (--mute) stays out of the file while
    // the player changes another.
    static bool SaveChanges(const PlayerChoices& before, const PlayerChoices& after);
    static QString FilePath();
    // Whether the file is there: it is not before the game's very first start.
    static bool FileExists();
};

}  // namespace kuvaro

#pragma once

#include <QString>
#include <chrono>
#include <string>

#include "game/PlayerChoices.h"

namespace kuvaro {

// The player's choices kept between runs, in the player's configuration:
// $XDG_CONFIG_HOME/kuvaro/kuvaro.conf, or ~/.config/kuvaro/kuvaro.conf, an
// INI file as Qt's QSettings writes it. A missing, unreadable or spoilt file
// gives the defaults for what it lacks, never an error. The file is written
// on a thread of its own (see ChoicesSaver), so a save never holds the game;
// whatever keeps the choices from the file costs one line on stderr in a
// run, and the choices still hold for the run.
class PlayerSettings {
public:
    // The choices in the file, with the changes of this run that have not
    // reached it yet; of the keys the player added, those the game can use.
    static PlayerChoices Load();
    // The language the player chose, empty for the system's; read in silence
    // before the game can say anything in it.
    static std::string LanguageChoice();
    // Whether the choices are on their way to the file: false when there is
    // no home folder to keep them in.
    static bool Save(const PlayerChoices& choices);
    // Writes only what differs from the choices the game went on with, so
    // that a choice made for one run (--mute) stays out of the file while
    // the player changes another.
    static bool SaveChanges(const PlayerChoices& before, const PlayerChoices& after);
    // Where the choices are kept; empty without a home folder to keep them in.
    static QString FilePath();
    // Whether something stands where the choices are kept, whatever it is
    // (a file the game cannot read, a link, a file too large): a first start
    // has none.
    static bool FileExists();
    // Waits for the saves under way, and tries once more what could not be
    // saved, for at most within. Whether every choice given reached the file.
    static bool FinishSaving(std::chrono::milliseconds within);
};

}  // namespace kuvaro

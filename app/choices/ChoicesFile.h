#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "app/choices/IniText.h"

namespace kuvaro {

// Far more than any choices file the game writes (a few dozen bytes): a
// larger file is not one of the game's, and is neither read nor written.
inline constexpr std::size_t kMostChoicesBytes = std::size_t{64} << 10;

// How long a save waits for another copy of the game saving at the same
// moment before it gives up until the next change.
inline constexpr std::chrono::milliseconds kChoicesLockPatience{500};

// What stands in the way of the choices file, if anything.
enum class ChoicesTrouble {
    None,
    NoHome,       // there is no home folder to keep them in
    OpenFolder,   // another user may change a folder on the way
    ForeignLink,  // a link of another user's, or one to another user's file
    TooLarge,     // the file is over kMostChoicesBytes: left as it is
    // The save would take the file over kMostChoicesBytes: the file is left
    // as it is, as the game would refuse it at the next start.
    WouldBeTooLarge,
    Locked,  // another copy of the game kept the folder locked
    Failed,  // reading or writing failed with error
};

struct ChoicesOutcome {
    ChoicesTrouble trouble = ChoicesTrouble::None;
    std::string where;  // the file, or the folder or link in the way
    int error = 0;      // for Failed

    bool fine() const { return trouble == ChoicesTrouble::None; }
};

// What the game says about the trouble, in one line without its end: the
// choices hold for this run only, or until the next change saves them.
std::string TroubleLine(const ChoicesOutcome& outcome);

// Whether the trouble keeps the choices in this run only for good (as
// opposed to one save that failed).
bool KeepsChoicesInThisRunOnly(ChoicesTrouble trouble);

struct ChoicesText {
    ChoicesOutcome outcome;
    std::string text;  // empty unless read; ends at a byte 26 (see WriteInPlace)
};

// Reads the choices file at path (see FindTrustedPath) without making a
// folder. A missing file reads as empty.
ChoicesText ReadChoicesFile(const std::string& path);

// Sets values in the choices file at path, keeping every other line of it,
// as one whole new file (see WriteWholeFile): the folders are made where
// missing past madeBelow (see MissingFolders), the folder is locked
// against another copy of the game saving at once (kChoicesLockPatience at
// most), and nothing is written where the file already holds the values, or
// where the values would take it over kMostChoicesBytes.
ChoicesOutcome WriteChoiceValues(const std::string& path, const IniValues& values,
                                 const std::string& madeBelow,
                                 std::chrono::milliseconds lockPatience = kChoicesLockPatience);

}  // namespace kuvaro

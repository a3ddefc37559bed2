#pragma once

#include <QString>
#include <string>

namespace kuvaro {

// The rules, the results file and the choices file are plain C++ and speak
// the game's English: the end of a game's message, the errors of a file,
// what keeps the choices from their file. Their texts reach the player
// through here, in the player's language: a text that is none of theirs, or
// a language without a translation of it, stays as it is.
QString InPlayersLanguage(const std::string& english);

}  // namespace kuvaro

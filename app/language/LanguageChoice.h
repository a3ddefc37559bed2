#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kuvaro {

// Reads one variable of the environment; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;
// The program's own environment.
std::string SystemEnvironment(const char* name);

// The translation to show, as the game's translations are named ("de",
// "pt_BR"), or empty for the game's own English texts.
//
// The player's choice, when there is one, decides: "en" and "C" ask for
// English. Otherwise the system's language decides as gettext reads it:
// LC_ALL, then LC_MESSAGES, then LANG give the locale, and with the C or
// POSIX locale the texts stay English; LANGUAGE, a list separated by colons,
// comes before the locale's own language. A name matches a translation of
// the same language and country first, then one of the same language.
std::string ChosenLanguage(std::string_view choice, const EnvironmentLookup& environment,
                           const std::vector<std::string>& translations);

// The translation that a locale or language name ("de_DE.UTF-8@euro", "pt",
// "sv_SE") asks for among translations; empty when there is none, and for
// English, C and POSIX.
std::string TranslationFor(std::string_view name, const std::vector<std::string>& translations);

}  // namespace kuvaro

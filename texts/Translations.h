#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace kuvaro {

// The game's translations, built into the program, and Qt's own for its
// standard buttons and the command line's help where the system has them.
// A translation that is missing or cannot be read leaves the texts English.
class Translations {
public:
    // The languages the program carries, as their files name them ("de",
    // "pt_BR"), sorted.
    static std::vector<std::string> Available();
    // Loads the translation of language (empty: none, the English texts);
    // usable before the application exists, through Text. Whether the game's
    // own translation was found.
    static bool Load(const std::string& language);
    // The language loaded, empty for English.
    static std::string Loaded();
    // Hands the loaded translations to the application, once it exists, so
    // that every tr() and Qt's own texts follow them.
    static void Install();
    // Takes them back from the application, before it ends; still loaded.
    static void Uninstall();
    // Takes them back and forgets them: English again.
    static void Unload();
    // A text marked with QT_TRANSLATE_NOOP, in the loaded language; for the
    // few words the program says before or without its application, and for
    // those of the plain C++ parts. A text with %n is counted by n, in the
    // language's plural forms by n's size, and shows n with its sign.
    static QString Text(const char* context, const char* source, int n = -1);
};

// The language's own name for itself ("Deutsch", "français"), for the choice
// of language.
QString LanguageNativeName(const std::string& language);

}  // namespace kuvaro

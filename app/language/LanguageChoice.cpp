/*
 * Chooses which of the available translations to show, from the player's choice or else from the
 * locale variables of the environment. An empty result stands for the original English texts,
 * whether English was asked for or no translation fits. Names are compared without encoding or
 * modifier, first whole and then by language alone.
 */
#include "app/language/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>

namespace kuvaro {

namespace {

// "de_DE.UTF-8@euro" is "de_DE": the encoding and the modifier choose no language.
std::string_view WithoutEncoding(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

std::string_view LanguagePart(std::string_view name) {
    return name.substr(0, name.find_first_of("_-"));
}

// "C.UTF-8" and "en_GB" both count as English.
bool SaysEnglish(std::string_view name) {
    const std::string_view bare = WithoutEncoding(name);
    return bare == "C" || bare == "POSIX" || LanguagePart(bare) == "en";
}

std::string FirstSet(const EnvironmentLookup& environment,
                     std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::string value = environment(name);
        if (!value.empty()) return value;
    }
    return {};
}

// Empty entries are skipped: "de::fr:" gives "de" and "fr". The entries are views into list's own
// text and hold only as long as it does.
std::vector<std::string_view> ColonList(std::string_view list) {
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0) entries.push_back(list.substr(0, colon));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return entries;
}

}  // namespace

// A variable that is not set reads the same as an empty one.
std::string SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string TranslationFor(std::string_view name, const std::vector<std::string>& translations) {
    if (name.empty() || SaysEnglish(name)) return {};
    std::string bare(WithoutEncoding(name));
    std::replace(bare.begin(), bare.end(), '-', '_');
    const auto exact = std::find(translations.begin(), translations.end(), bare);
    if (exact != translations.end()) return *exact;
    const std::string_view language = LanguagePart(bare);
    // With only "de_DE" on offer, "de-AT" becomes "de_AT", has no exact match and gets "de_DE" by
    // its language "de". Among several of one language the first in the list wins.
    const auto sameLanguage = std::find_if(
        translations.begin(), translations.end(),
        [&](const std::string& translation) { return LanguagePart(translation) == language; });
    return sameLanguage != translations.end() ? *sameLanguage : std::string();
}

std::string ChosenLanguage(std::string_view choice, const EnvironmentLookup& environment,
                           const std::vector<std::string>& translations) {
    // The player's choice is final: without a translation for it the result is empty, and the
    // environment is not asked.
    if (!choice.empty()) return TranslationFor(choice, translations);
    // The first variable that is not empty decides, so LC_ALL overrides LANG.
    const std::string locale = FirstSet(environment, {"LC_ALL", "LC_MESSAGES", "LANG"});
    // Under the C locale gettext shows the original texts whatever LANGUAGE says.
    if (locale.empty() || WithoutEncoding(locale) == "C" || WithoutEncoding(locale) == "POSIX")
        return {};
    for (const std::string_view entry : ColonList(environment("LANGUAGE"))) {
        if (SaysEnglish(entry)) return {};
        std::string found = TranslationFor(entry, translations);
        if (!found.empty()) return found;
    }
    return TranslationFor(locale, translations);
}

}  // namespace kuvaro
